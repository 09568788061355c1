// The match state operations that need no court: who this device and the
// master are, the team fix, who leads, and the formats.
#include "multiplayer/multi_manager.h"

#include <gtest/gtest.h>

#include <memory>

#include "multiplayer/format_partie.h"
#include "multiplayer/sieges_directs.h"
#include "room/placement.h"
#include "support/log_capture.h"

namespace game {
namespace {

// Checks code that reads the static seating in Placement: the records in ListeJeu, the offline
// flag, and the owner and team codes joined by bars. The fixture empties that state before and
// after each of its tests, so no seat leaks from one to the next. The tests fill it by hand or
// through SiegesDirects::Remplit, then compare seat indices, teams or names. The format and
// command line tables need no seating and run without the fixture.
class Etat : public ::testing::Test {
 protected:
  Etat() { Placement::Reset(); }
  ~Etat() override { Placement::Reset(); }

  static void Sieges(const std::vector<int>& owners) {
    for (int o : owners) Placement::ListeJeu.push_back(std::make_shared<Mjoueur>(Mjoueur{.owner = o}));
  }

  testing_support::LogCapture log;
};

TEST_F(Etat, LocalAndMasterOfflineAndOnline) {
  struct Cas {
    const char* why;
    bool horsLigne;
    std::vector<int> owners;
    const char* codes;
    int maitre, local;  // actors online
    int attenduLocal, attenduMaitre;  // seat indices, -1 none
  };
  const Cas cases[] = {
      {"offline doubles: the owner's seat", true, {1, -1, -2, -2}, "1|-1|-2|-2|0|0", 0, 0, 0, 0},
      {"offline, the owner on seat 2", true, {-2, -2, 1, -2}, "-2|-2|1|-2|0|0", 0, 0, 2, 2},
      {"offline, all computers: none", true, {-2, -2}, "-2|-2|0|0|0|0", 0, 0, -1, -1},
      {"offline, an unreadable code is passed over", true, {1, -2}, "1|x|0|0|0|0", 0, 0, 0, 0},
      {"offline, codes cut short: none", true, {1, -2}, "1|-2", 0, 0, -1, -1},
      {"online client", false, {4, 7, 9, 7}, "", 4, 9, 2, 0},
      {"online master: one record", false, {4, 7}, "", 4, 4, 0, 0},
      {"online, a device without a seat", false, {4, 7}, "", 4, 12, -1, 0},
      {"outside a room", false, {4, 7}, "", 0, 0, -1, -1},
  };
  for (const Cas& c : cases) {
    // Sieges appends, so without this reset the second row would have eight seats instead of four.
    Placement::Reset();
    Sieges(c.owners);
    Placement::ModeHorsLigne = c.horsLigne;
    Placement::codeOwners = c.codes;
    // Offline the seat comes from the place of code 1 among six codes: "-2|-2|1|-2|0|0" gives seat
    // 2 for both. Online the actor numbers are matched with the owners: 9 in {4, 7, 9, 7} is seat
    // 2.
    const MultiManager::Resolution r = MultiManager::Resout({}, c.maitre, c.local);
    EXPECT_EQ(MultiManager::IndexDe(r.local), c.attenduLocal) << c.why;
    EXPECT_EQ(MultiManager::IndexDe(r.master), c.attenduMaitre) << c.why;
  }
}

TEST_F(Etat, TheTeamFixTakesEachReadableCode) {
  Sieges({1, -2, -2, -2});
  // With every record on team 1, a 2 afterwards can only come from the codes, and seat 2 still at
  // 1 shows that "x" was skipped.
  for (auto& j : Placement::ListeJeu) j->equ = 1;
  Placement::codeEquipe = "1|2|x|2|0|0";
  MultiManager::CorrigeEquipes();
  EXPECT_EQ(Placement::ListeJeu[0]->equ, 1);
  EXPECT_EQ(Placement::ListeJeu[1]->equ, 2);
  EXPECT_EQ(Placement::ListeJeu[2]->equ, 1) << "an unreadable code leaves the team";
  EXPECT_EQ(Placement::ListeJeu[3]->equ, 2);
  EXPECT_TRUE(log.Contains("equipe 2 illisible"));
  // Had these two codes been applied, seat 0 would now be on team 2.
  Placement::codeEquipe = "2|2";
  MultiManager::CorrigeEquipes();
  EXPECT_EQ(Placement::ListeJeu[0]->equ, 1) << "codes that do not split into six change nothing";
}

TEST(FormatPartie, BallsPerFormatAndTheFormatOfASeatCount) {
  const int boules[] = {3, 6, 3, 2};
  for (int mode = 0; mode < 4; ++mode) EXPECT_EQ(FormatPartie::BoulesParJoueur(mode), boules[mode]) << mode;
  EXPECT_EQ(FormatPartie::BoulesParJoueur(7), -1);
  EXPECT_EQ(FormatPartie::BoulesParJoueur(-1), -1);
  struct Cas {
    int stocke, sieges, format;
  };
  // A stored format is kept when it fits the seats, so 1 with two seats stays 1. Otherwise the
  // seats decide: two give 0, four give 2, six give 3. Other seat counts give -1.
  const Cas cases[] = {{0, 2, 0}, {1, 2, 1}, {2, 4, 2}, {3, 6, 3}, {7, 2, 0},
                       {7, 4, 2}, {7, 6, 3}, {0, 4, 2}, {3, 2, 0}, {0, 3, -1}, {2, 0, -1}};
  for (const Cas& c : cases) EXPECT_EQ(FormatPartie::Pour(c.stocke, c.sieges), c.format) << c.stocke << " " << c.sieges;
}

TEST(SiegesDirects, OwnerCodesFromTheCommandLine) {
  struct Cas {
    const char* codes;
    bool ok;
  };
  // Accepted lists have two, four or six codes out of 1, -1 and -2, with no more than one 1, no
  // blanks and no empty entry.
  const Cas cases[] = {{"1,-2", true},       {"1,-1,-2,-2,-2,-2", true}, {"-2,-2", true},   {"1,-1,-2,-2", true},
                       {"1", false},         {"1,-2,-2", false},         {"1,1", false},    {"1,0", false},
                       {"1,-3", false},      {"1,,-2", false},           {"1,-2,", false},  {"", false},
                       {"1, -2", false},     {"1,-2,-2,-2,-2,-2,-2,-2", false},           {"x,y", false}};
  for (const Cas& c : cases) EXPECT_EQ(SiegesDirects::Lit(c.codes).has_value(), c.ok) << c.codes;
}

TEST_F(Etat, TheDirectSeatingIsTheOfflineSetUps) {
  // Codes are padded with 0 to six, teams alternate from 1, and names count from 0 separately for
  // -1 and -2 seats.
  SiegesDirects::Remplit({1, -1, -2, -2});
  ASSERT_EQ(Placement::ListeJeu.size(), 4u);
  EXPECT_TRUE(Placement::ModeHorsLigne);
  EXPECT_EQ(Placement::codeOwners, "1|-1|-2|-2|0|0");
  EXPECT_EQ(Placement::codeEquipe, "1|2|1|2|0|0");
  EXPECT_EQ(Placement::ListeJeu[1]->nom, "Joueur 0");
  EXPECT_EQ(Placement::ListeJeu[2]->nom, "IA 0");
  EXPECT_EQ(Placement::ListeJeu[3]->nom, "IA 1");
  for (const auto& j : Placement::ListeJeu) EXPECT_EQ(j->actorNb, j->owner);
}

}  // namespace
}  // namespace game
