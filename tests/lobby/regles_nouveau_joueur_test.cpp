// The seat dialog's plain rules: the gauge table by column, the ball-set
// cycle, the owner counts behind the default names and the gauge steps.
#include "lobby/regles_nouveau_joueur.h"

#include <gtest/gtest.h>

namespace game_test {
namespace {

using game::ColonneJauges;
using game::Jauges;

// The owner's gauges of the tunable set.
constexpr float kTir = 0.35f, kPointe = 0.5f;

// Sets 0 to 3 have fixed gauges and ignore the two passed in. Set 4 uses them: its shooting gauge
// is 0.35 in each column, but pointing is 0.95 for the selection and the same-screen button and
// 0.5 for the computer's.
TEST(ReglesNouveauJoueur, EachBallSetGivesItsGaugesInEachColumn) {
  struct Cas {
    int boules;
    Jauges selection, memeEcran, ia;
  };
  const Cas cas[] = {
      {0, {0.2f, 0.92f}, {0.2f, 0.2f}, {0.2f, 0.2f}},
      {1, {0.6f, 0.92f}, {0.2f, 0.6f}, {0.2f, 0.6f}},
      {2, {0.4f, 0.96f}, {0.6f, 0.2f}, {0.6f, 0.2f}},
      {3, {0.8f, 0.98f}, {0.8f, 0.8f}, {0.8f, 0.8f}},
      // The tunable set: the computer's button takes the pointing gauge as it is.
      {4, {kTir, 0.95f}, {kTir, 0.95f}, {kTir, kPointe}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.boules);
    const auto sel = game::JaugesBoules(c.boules, ColonneJauges::Selection, kTir, kPointe);
    const auto me = game::JaugesBoules(c.boules, ColonneJauges::BoutonMemeEcran, kTir, kPointe);
    const auto ia = game::JaugesBoules(c.boules, ColonneJauges::BoutonIa, kTir, kPointe);
    ASSERT_TRUE(sel && me && ia);
    // The first element spells out std::pair so that the list's type can be deduced; the braced
    // ones then convert to it.
    for (const auto& [lu, attendu] : {std::pair{*sel, c.selection}, {*me, c.memeEcran}, {*ia, c.ia}}) {
      EXPECT_FLOAT_EQ(lu.tir, attendu.tir);
      EXPECT_FLOAT_EQ(lu.pointe, attendu.pointe);
    }
  }
  // Outside 0 to 4 the result is empty in each column, so a caller must test it before reading
  // gauges.
  for (int boules : {-1, 5, 100})
    for (auto colonne : {ColonneJauges::Selection, ColonneJauges::BoutonMemeEcran, ColonneJauges::BoutonIa})
      EXPECT_FALSE(game::JaugesBoules(boules, colonne, kTir, kPointe)) << boules;
}

TEST(ReglesNouveauJoueur, TheBallSetsCycleThroughAllFiveAndBackToTheFirst) {
  int boules = 0;
  std::vector<int> vus;
  // Six steps from 0 pass the wrap once: 4 is followed by 0, then 1 again.
  for (int k = 0; k < 6; ++k) vus.push_back(boules = game::BoulesSuivantes(boules));
  EXPECT_EQ(vus, (std::vector<int>{1, 2, 3, 4, 0, 1}));
  // A plain increment would give -2 here; a set outside the range restarts the cycle at 0 instead.
  EXPECT_EQ(game::BoulesSuivantes(-3), 0);
  EXPECT_EQ(game::BoulesSuivantes(9), 0);
}

// The count takes the codes as text and gives 0 when they cannot be read. "-2|-2" has two codes
// instead of six, so its computers are not counted.
TEST(ReglesNouveauJoueur, OwnerCodesAreCountedOverTheSixSeats) {
  struct Cas {
    const char* codes;
    int ia, memeEcran;
  };
  for (const Cas& c : {Cas{"0|0|0|0|0|0", 0, 0}, Cas{"1|-2|0|-1|-2|0", 2, 1}, Cas{"-1|-1|-1|-2|-5|3", 1, 3},
                       Cas{"pas des codes", 0, 0}, Cas{"-2|-2", 0, 0}}) {
    EXPECT_EQ(game::CompteOwners(c.codes, -2), c.ia) << c.codes;
    EXPECT_EQ(game::CompteOwners(c.codes, -1), c.memeEcran) << c.codes;
  }
}

TEST(ReglesNouveauJoueur, GaugesAreKeptInHundredthsTruncated) {
  struct Cas {
    float valeur, attendu;
  };
  // 0.456 becomes 45 hundredths, not 46, and 0.999 stays below 1. The tolerance is far smaller
  // than a hundredth, so a rounded result would fail.
  for (const Cas& c : {Cas{0.456f, 0.45f}, Cas{0.999f, 0.99f}, Cas{1, 1}, Cas{0, 0}, Cas{0.3f, 0.3f}})
    EXPECT_NEAR(game::PasDeJauge(c.valeur), c.attendu, 1e-6f) << c.valeur;
}

}  // namespace
}  // namespace game_test
