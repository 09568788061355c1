// What arrives too late and what is lost, across processes: a client's
// ball released in the last seconds of its turn while the room server is
// held still reaches the master after the master's time-out has passed the
// turn, and changes nothing; the server gone, the device without internet
// leaves with the yellow card and the one that still has it leaves as when
// the master goes.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "support/app/salle_en_ligne.h"

namespace {

using testing_support::DeviceProcess;

class RetardEnLigne : public testing_support::SalleEnLigne {
 protected:
  // Until the client holds his last ball: the jack into the middle, the
  // master's balls pointed short of it, the client's thrown far beyond.
  void JusquaLaDerniereBouleDuClient() {
    for (int lancers = 0;; ++lancers) {
      ASSERT_LT(lancers, 20);
      DeviceProcess* d = nullptr;
      ASSERT_TRUE(Attend([&] { return (d = QuiJoue()) != nullptr; }, 2 * kMinute, "a person's turn"));
      if (d == &D(1) && d->Int("bec") != 0 && d->Last("log Recu tour client").find("nbBoules: 0 ") != std::string::npos)
        return;
      if (d->Int("bec") == 0) {
        Lance(*d, kCochonnetAuMilieu);
        continue;
      }
      const auto [x, z] = Cochonnet(*d);
      char aim[64];
      std::snprintf(aim, sizeof aim, "aim %.2f %.2f 12", x, d == &D(0) ? z - 0.3f : z + 8);
      Lance(*d, aim);
    }
  }
};

TEST_F(RetardEnLigne, AClientsReleaseReachingTheMasterAfterItsTimeOutChangesNothing) {
  using Clock = std::chrono::steady_clock;
  Appareil("maitre", "client,maitre");
  Appareil("client");
  DeviceProcess& maitre = D(0);
  DeviceProcess& client = D(1);
  Tos();
  JusquaLaDerniereBouleDuClient();
  ASSERT_FALSE(HasFatalFailure());
  // The master's 60 s count from its drop, a moment before this.
  const auto tour = Clock::now();
  const int balle = client.Int("bec");
  Attend([] { return false; }, 56000, "the end of the turn");
  // Held still, the server passes nothing on: the release waits in it.
  ASSERT_EQ(kill(server_->pid(), SIGSTOP), 0);
  const int envois = client.Count("log SendShoot");
  const int timeOuts = maitre.Count("log Affiche =>  TimeOut");
  client.Send("aim 0 3 12");
  const bool tard = Attend([&] { return client.Count("log SendShoot") > envois && maitre.Count("log Affiche =>  TimeOut") > timeOuts; },
                           8000, "the release and the master's time-out");
  const double arret = std::chrono::duration<double>(Clock::now() - tour).count();
  ASSERT_EQ(kill(server_->pid(), SIGCONT), 0);
  ASSERT_TRUE(tard) << arret << " s after the turn began";
  // The turn passed to the master's player; the late ball refused there.
  ASSERT_TRUE(Attend([&] { return maitre.Count("log SHOOT de ") == 1; }, 20000, "the late ball refused"));
  ASSERT_TRUE(Attend([&] { return Pret(maitre); }, 20000, "the master's player's turn"));
  EXPECT_EQ(maitre.Int("jec"), 1);
  EXPECT_NE(maitre.Int("bec"), balle);
  EXPECT_EQ(maitre.Count("log Recu shoot, Force"), client.Count("log SendShoot") - 1) << "every ball but the late one";
  EXPECT_EQ(maitre.Count("log Shot de "), 1) << "its call refused too";
  EXPECT_TRUE(Attend([&] { return client.Int("jec") == 1 && client.Int("montour") == 0; }, 10000,
                     "the turn on the client"));
  // The match goes on: the master's player throws.
  const auto [x, z] = Cochonnet(maitre);
  char aim[64];
  std::snprintf(aim, sizeof aim, "aim %.2f %.2f 12", x, z - 0.3f);
  Lance(maitre, aim);
  EXPECT_TRUE(Attend([&] { return maitre.Int("lancer") == 1 || maitre.Int("mouvement") == 1 || maitre.Int("animfin") == 1; },
                     10000, "the master's throw"));
}

TEST_F(RetardEnLigne, TheServerGoneTheDeviceWithoutInternetLeavesWithTheCardTheOtherAsWhenTheMasterGoes) {
  Points("maitre", 5);
  Points("client", 5);
  Appareil("maitre", "maitre,client");
  Appareil("client");
  Tos();
  ASSERT_TRUE(Attend([&] { return D(1).Int("scene") == 7 && D(1).Int("panel") == kVide; }, kMinute, "the match"));
  D(0).Send("reach network");
  D(1).Send("reach none");
  Attend([] { return false; }, 500, "the answers taken");
  server_->Terminate();
  ASSERT_TRUE(Attend([&] { return D(0).Int("scene") == 6 && D(1).Int("scene") == 6; }, kMinute, "both in the lobby"));
  EXPECT_NE(D(1).Int("carton"), 0) << "level: the card";
  EXPECT_EQ(D(1).Int("nivmj"), 4) << "only the start's point";
  EXPECT_EQ(D(1).Count("log Affiche =>  MasterDeconnecte"), 0);
  EXPECT_EQ(D(0).Count("log Affiche =>  MasterDeconnecte"), 1);
  EXPECT_EQ(D(0).Int("carton"), 0);
  EXPECT_EQ(D(0).Int("nivmj"), 5) << "the start's -1, then +1";
}

}  // namespace
