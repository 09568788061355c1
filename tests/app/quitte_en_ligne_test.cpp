// Quitting an online match from the pause menu, across processes: the
// confirmation asked, the points and yellow card each device stores, and
// what the other device does when it sees the quitter go.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "support/app/salle_en_ligne.h"

namespace {

using testing_support::DeviceProcess;

// The message panel's states.
constexpr int kPause = 0, kRemplace = 1, kMaitreDeconnecte = 4, kConfirmQuitte = 5, kConfirmQuittePerd = 16;

class QuitteEnLigne : public testing_support::SalleEnLigne {
 protected:
  // The pause menu opened, Quit, then the confirmation that must show.
  void Quitte(DeviceProcess& d, int confirmation) {
    ASSERT_TRUE(Attend([&] { return d.Int("panel") == kVide; }, kMinute, d.name() + "'s match screen"));
    // The pause button hides while the overhead view frames the coin.
    for (int essais = 0; d.Int("panel") != kPause; ++essais) {
      ASSERT_LT(essais, 60) << "the pause button never showed";
      const int refus = d.Count("refused click BoutonPause");
      d.Send("click BoutonPause");
      ASSERT_TRUE(Attend([&] { return d.Int("panel") == kPause || d.Count("refused click BoutonPause") > refus; },
                         10000, d.name() + "'s pause menu"));
      if (d.Int("panel") != kPause) Attend([] { return false; }, 500, "the button");
    }
    d.Send("click Quitter");
    ASSERT_TRUE(Attend([&] { return d.Int("panel") == confirmation; }, 10000, d.name() + "'s confirmation"));
    d.Send("click Bouton1");
    ASSERT_TRUE(Attend([&] { return d.Int("scene") == 6; }, kMinute, d.name() + " in the lobby"));
  }
  // White points short of the jack, black throws far beyond it: white
  // scores the mène.
  void JoueUneMene() {
    for (int lancers = 0; D(0).Int("blanc") < 1 || D(1).Int("blanc") < 1; ++lancers) {
      ASSERT_LT(lancers, 40);
      DeviceProcess* d = nullptr;
      ASSERT_TRUE(Attend([&] { return (d = QuiJoue()) != nullptr || (D(0).Int("blanc") > 0 && D(1).Int("blanc") > 0); },
                         2 * kMinute, "a person's turn"));
      if (!d) break;
      if (d->Int("bec") == 0) {
        Lance(*d, kCochonnetAuMilieu);
        continue;
      }
      const auto [x, z] = Cochonnet(*d);
      char aim[64];
      std::snprintf(aim, sizeof aim, "aim %.2f %.2f 12", x, d->Int("jec") % 2 == 0 ? z - 0.3f : z + 8);
      Lance(*d, aim);
    }
  }
};

// Level at the start: the master is not leading, so quitting asks with the
// yellow card and gives it; the client sees the master go and gets its point.
// Each has 5 points before the match.
TEST_F(QuitteEnLigne, TheMasterQuittingLevelTakesTheCardAndTheClientGetsItsPoint) {
  Points("maitre", 5);
  Points("client", 5);
  Appareil("maitre", "maitre,client");
  Appareil("client");
  Tos();
  Quitte(D(0), kConfirmQuittePerd);
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_NE(D(0).Int("carton"), 0) << "the card from the join";
  EXPECT_EQ(D(0).Int("nivmj"), 4) << "the start's point stays taken";
  ASSERT_TRUE(Attend([&] { return D(1).Int("panel") == kMaitreDeconnecte; }, 30000, "the master-left message"));
  EXPECT_TRUE(Attend([&] { return D(1).Int("scene") == 6; }, kMinute, "the client in the lobby"));
  EXPECT_EQ(D(1).Int("nivmj"), 5) << "the start's -1, then +1";
  EXPECT_EQ(D(1).Int("carton"), 0);
}

// The client's player is white and leads after the first mène: quitting
// asks without the card and gives his point back; the master, left alone,
// plays on offline with its own point, where quitting changes nothing.
TEST_F(QuitteEnLigne, AClientLeadingQuitsWithHisPointBackAndTheMasterGoesOnOfflineWhereQuittingCostsNothing) {
  Points("maitre", 5);
  Points("client", 5);
  Appareil("maitre", "client,maitre");
  Appareil("client");
  Tos();
  JoueUneMene();
  ASSERT_FALSE(HasFatalFailure());
  Quitte(D(1), kConfirmQuitte);
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(D(1).Int("nivmj"), 5) << "the start's point given back";
  EXPECT_EQ(D(1).Int("carton"), 0);
  ASSERT_TRUE(Attend([&] { return D(0).Int("room") == 0 && D(0).Int("nivmj") == 5; }, 30000,
                     "the master offline with its point"));
  ASSERT_TRUE(Attend([&] { return D(0).Int("panel") != kRemplace; }, 30000, "the replacement's message closed"));
  Quitte(D(0), kConfirmQuitte);
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(D(0).Int("nivmj"), 5);
  EXPECT_EQ(D(0).Int("carton"), 0);
}

}  // namespace
