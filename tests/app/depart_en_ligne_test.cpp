// Players leaving online matches, and turns nobody plays, across processes:
// the room server and one device runner per device. A client quitting at his
// turn is replaced by a computer that plays it, and the master, alone, plays
// on offline against it to the end; the master quitting ends the other
// device's match; a device minimised past ten seconds of server time leaves
// with the card, and one back sooner keeps playing; a toss and a jack left
// to their time-out are played by the master. The stored points and card of
// every device are checked. (The names the computers take are checked in
// the one-process tests.)
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "support/app/salle_en_ligne.h"

namespace {

using testing_support::DeviceProcess;

// The message panel's states.
constexpr int kRemplace = 1, kMaitreParti = 4, kChoixTosClient = 7, kBouchonHorsLimite = 9,
              kTosAuto = 13, kTropLongtemps = 18, kBouchonHorsLimiteClient = 19, kRemplacementClient = 21;

class DepartEnLigne : public testing_support::SalleEnLigne {
 protected:
  DepartEnLigne() { graine_ = 21; }

  // A person of this device has the object in hand, nothing moving.
  static bool EnMain(const DeviceProcess& d) { return testing_support::TourDUnePersonne(d); }
  // The jack into the middle of the court, a ball at it.
  static void LanceAuCochonnet(DeviceProcess& d) {
    if (d.Int("bec") == 0) {
      testing_support::LanceBouchonAuMilieu(d);
      return;
    }
    const std::string jack = d.state().at("jack");
    char aim[64];
    std::snprintf(aim, sizeof aim, "aim %.2f %.2f 12", std::stoi(jack.substr(0, jack.find(','))) / 100.0f,
                  std::stoi(jack.substr(jack.find(',') + 1)) / 100.0f - 0.3f);
    d.Send(aim);
  }
  void AttendTos() {
    ASSERT_TRUE(harness_->RunUntil([&] { return D(0).Int("panel") == kChoixTos && D(1).Int("scene") == 7; },
                                   kMinute, "the toss choice"));
  }
  // Every throw of `d` until `fait`.
  void JoueJusqua(DeviceProcess& d, const std::function<bool()>& fait, int ms, const char* quoi) {
    for (int lancers = 0; lancers < 200; ++lancers) {
      DeviceProcess* pret = nullptr;
      ASSERT_TRUE(harness_->RunUntil(
          [&] {
            if (fait()) return true;
            if (EnMain(d)) pret = &d;
            return pret != nullptr;
          },
          ms, quoi));
      if (!pret) return;
      const std::string avant = d.state().at("bec") + "/" + d.state().at("jec");
      LanceAuCochonnet(d);
      harness_->RunUntil([&] { return fait() || !EnMain(d) || d.state().at("bec") + "/" + d.state().at("jec") != avant; },
                         10000, "the throw");
    }
    FAIL() << "too many throws";
  }
  bool AuSalon(DeviceProcess& d, int ms = kMinute) {
    return harness_->RunUntil([&] { return d.Int("scene") == 6; }, ms, d.name() + " in the lobby");
  }
};

// The client's player is white and throws first after a won toss, or at his
// first ball: he quits with the object in hand.
TEST_F(DepartEnLigne, AClientQuittingAtHisTurnIsPlayedByAComputerAndTheMasterGoesOnAloneToTheEnd) {
  Appareil("maitre", "client,maitre");
  Appareil("client");
  DeviceProcess& maitre = D(0);
  DeviceProcess& client = D(1);
  AttendTos();
  maitre.Send("click Bouton1");
  // The master throws until the client has something in hand.
  JoueJusqua(maitre, [&] { return EnMain(client); }, 2 * kMinute, "the client's turn");
  ASSERT_FALSE(HasFatalFailure());
  const int bec = client.Int("bec");
  client.Send("quit");
  // The last other person gone: the replacement's message, offline, the
  // start's -1 then +1 for a match cut short.
  ASSERT_TRUE(harness_->RunUntil(
      [&] { return maitre.Int("panel") == kRemplace && maitre.Int("room") == 0 && maitre.Int("nivmj") == 0; }, 20000,
      "the switch offline with its point and message"));
  ASSERT_TRUE(harness_->RunUntil([&] { return maitre.Int("lancer") == 1 && maitre.Int("jec") == 0; }, 20000,
                                 "the computer's throw for the seat"));
  EXPECT_EQ(maitre.Int("bec"), bec) << "the object the client held";
  // On to the end against the computer, offline: no more points.
  JoueJusqua(maitre, [&] { return maitre.Int("scene") == 6; }, 3 * kMinute, "the match's end");
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_TRUE(AuSalon(maitre));
  EXPECT_EQ(maitre.Int("nivmj"), 0);
  EXPECT_EQ(maitre.Int("carton"), 0);
}

TEST_F(DepartEnLigne, TwoClientsLeavingOneAfterTheOtherAreReplacedAndTheOthersSeeIt) {
  Appareil("maitre", "maitre,c1,-1,c2");
  Appareil("c1");
  Appareil("c2");
  ASSERT_TRUE(harness_->RunUntil([&] { return D(0).Int("scene") == 7 && D(1).Int("scene") == 7 && D(2).Int("scene") == 7; },
                                 kMinute, "the match on every device"));
  D(1).Send("quit");
  ASSERT_TRUE(harness_->RunUntil([&] { return D(2).Int("panel") == kRemplacementClient; }, 20000, "seen by the other"));
  EXPECT_EQ(D(0).Int("room"), 1) << "another person is still in the room";
  EXPECT_EQ(D(0).Int("nivmj"), -1);
  D(2).Send("quit");
  // The switch offline: the start's -1, then +1.
  EXPECT_TRUE(harness_->RunUntil([&] { return D(0).Int("room") == 0 && D(0).Int("nivmj") == 0; }, 20000,
                                 "the switch with its point"));
}

TEST_F(DepartEnLigne, TheMasterQuittingEndsTheOtherDevicesMatchWithItsPoint) {
  Appareil("maitre", "maitre,client");
  Appareil("client");
  AttendTos();
  D(0).Send("quit");
  ASSERT_TRUE(harness_->RunUntil([&] { return D(1).Int("panel") == kMaitreParti; }, 20000, "the master-left message"));
  EXPECT_EQ(D(1).Int("fin"), 1);
  EXPECT_TRUE(AuSalon(D(1)));
  EXPECT_EQ(D(1).Int("nivmj"), 0) << "the start's -1, then +1";
  EXPECT_EQ(D(1).Int("carton"), 0);
}

TEST_F(DepartEnLigne, MinimisedPastTenSecondsADeviceLeavesWithTheCardAndSoonerItPlaysOn) {
  Appareil("maitre", "maitre,client");
  Appareil("client");
  DeviceProcess& client = D(1);
  AttendTos();
  // The match's components started on the client: its panel is drawn empty.
  ASSERT_TRUE(harness_->RunUntil([&] { return client.Int("panel") == 3; }, 10000, "the client's match"));
  client.Send("wait 15");
  client.Send("background");
  ASSERT_TRUE(harness_->RunUntil([&] { return client.Int("carton") != 0; }, 5000, "the card at once"));
  client.Send("wait 90");  // 3 s at the game's pace
  client.Send("foreground");
  ASSERT_TRUE(harness_->RunUntil([&] { return client.Int("carton") == 0; }, 10000, "the card taken back"));
  EXPECT_EQ(client.Int("scene"), 7);
  client.Send("background");
  client.Send("wait 330");  // 11 s
  client.Send("foreground");
  ASSERT_TRUE(harness_->RunUntil([&] { return client.Int("panel") == kTropLongtemps; }, 30000, "the away message"));
  EXPECT_NE(client.Int("carton"), 0);
  EXPECT_TRUE(AuSalon(client));
  EXPECT_NE(client.Int("carton"), 0) << "the card stays";
  // The master sees its last other person go: it plays on offline.
  ASSERT_TRUE(harness_->RunUntil([&] { return D(0).Int("room") == 0; }, 20000, "the switch"));
  EXPECT_EQ(D(0).Int("carton"), 0);
}

TEST_F(DepartEnLigne, ATossAndAJackLeftToTheirTimeOutArePlayedByTheMaster) {
  Appareil("maitre", "maitre,client");
  Appareil("client");
  AttendTos();
  // 20 s of server time for the toss choice: tails for the master's player.
  ASSERT_TRUE(harness_->RunUntil([&] { return D(0).Int("panel") == kTosAuto; }, 40000, "the automatic toss"));
  EXPECT_TRUE(harness_->RunUntil([&] { return D(1).Int("panel") == kChoixTosClient; }, 10000, "the call, shown"));
  // 15 s for the jack, whoever holds it: counted out, and the others told.
  ASSERT_TRUE(harness_->RunUntil([&] { return D(0).Int("bec") == 0 && D(0).Int("tos") == 0; }, 30000, "the jack"));
  ASSERT_TRUE(harness_->RunUntil([&] { return D(0).Int("panel") == kBouchonHorsLimite; }, 30000, "the jack's time-out"));
  EXPECT_TRUE(harness_->RunUntil([&] { return D(1).Int("panel") == kBouchonHorsLimiteClient; }, 10000, "its message"));
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(D(i).name());
    EXPECT_EQ(D(i).Int("scene"), 7);
    EXPECT_EQ(D(i).Int("nivmj"), -1) << "only the start's point";
    EXPECT_EQ(D(i).Int("carton"), 0);
  }
}

}  // namespace
