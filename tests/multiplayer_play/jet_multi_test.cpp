// A multiplayer ball's throw: the impulse of each kind of throw, and whose
// error it takes.
#include "multiplayer_play/jet_multi.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/core/random.h"
#include "play/modele_lancer.h"
#include "room/codes_sieges.h"
#include "room/mjoueur.h"
#include "support/expect_near.h"
#include "support/log_capture.h"

namespace game {
namespace {

using testing_support::ExpectNear;

// Owner 1 stands for a person here. The level and set are filled in, but a person's expected error
// below is worked out from the circle's size alone.
const Mjoueur kPersonne{.niv = 12, .bou = 1, .owner = 1};
Mjoueur Ordinateur(int niv, int bou) { return Mjoueur{.niv = niv, .bou = bou, .owner = kOwnerOrdinateur}; }

TEST(JetMulti, AFixedReticleThrowsTrueAtEveryDistance) {
  struct Cas {
    float d;
    bool tire;
    engine::Vec3 impulsion;
  };
  // The rows are linear in the distance d. A shot gives y = 2.425 - 0.025 d and z = 2.55 d -
  // 2.425, so 5.7 gives 2.2825 and 12.11. A point gives y = 0.985 d and z = 4.365 - 0.01 d, so 5.7
  // gives 5.6145 and 4.308.
  const Cas cases[] = {
      {9.7f, true, {0, 2.1825f, 22.31f}},
      {9.7f, false, {0, 9.5545f, 4.268f}},
      // No aim marker: the distance is 0.
      {0, false, {0, 0, 4.365f}},
      {0, true, {0, 2.425f, -2.425f}},
      {5.7f, false, {0, 5.6145f, 4.308f}},
      {5.7f, true, {0, 2.2825f, 12.11f}},
  };
  // Each row runs for a person and a level 3 computer: with the reticle fixed, neither the thrower
  // nor the 0.5 circle may change the impulse.
  for (const Cas& c : cases)
    for (const Mjoueur& j : {kPersonne, Ordinateur(3, 0)})
      ExpectNear(JetMulti::Cree(c.d, c.tire, true, j, "pointe simple", 0.5f).Impulsion(), c.impulsion, 1e-4f);
}

TEST(JetMulti, EachThrowerTakesHisOwnError) {
  struct Cas {
    const char* why;
    Mjoueur lanceur;
    bool tire;
    const char* solution;
  };
  const Cas cases[] = {
      {"a person pointing", kPersonne, false, ""},
      {"a person shooting", kPersonne, true, ""},
      {"a computer pointing, sets 1 3 4", Ordinateur(3, 4), false, "pousse droite"},
      {"a computer pointing, sets 0 2", Ordinateur(40, 2), false, "pointe simple"},
      {"a computer shooting the jack", Ordinateur(12, 0), true, "tir bouchon"},
      {"a computer shooting", Ordinateur(5, 3), true, "tir carreau"},
  };
  constexpr float d = 7.3f, cercle = 0.21f;
  for (const Cas& c : cases) {
    engine::Random::Seed(11);
    const Jet jet = JetMulti::Cree(d, c.tire, false, c.lanceur, c.solution, cercle);
    // Seeding again makes the direct model call below draw the same random numbers as Cree did. A
    // draw added on one side only would break the match.
    engine::Random::Seed(11);
    const bool ia = c.lanceur.owner == kOwnerOrdinateur;
    const float p = JetMulti::Precision(c.lanceur.niv);
    float attendue = 0, longueur = 0;
    if (c.tire && ia) {
      // Starts equal to the plain lift; ErreurTirIA shifts it, and the difference is the depth
      // term expected in the jet.
      float levee2 = ModeleLancer::LeveeTir(d);
      attendue = ModeleLancer::ErreurTirIA(p, c.solution, ModeleLancer::LeveeTir(d), levee2);
      longueur = levee2 - ModeleLancer::LeveeTir(d);
    } else if (c.tire) {
      attendue = ModeleLancer::ErreurTirJoueur(cercle);
    } else if (ia) {
      // The call fills longueur as well as returning the side error; for a person it stays 0.
      attendue = ModeleLancer::ErreurPointeIA(c.lanceur.niv, p, c.lanceur.bou, c.solution, longueur);
    } else {
      attendue = ModeleLancer::ErreurPointeJoueur(cercle);
    }
    EXPECT_EQ(jet.pointe, !c.tire) << c.why;
    EXPECT_FLOAT_EQ(jet.erreur, attendue) << c.why;
    EXPECT_FLOAT_EQ(jet.longueur, longueur) << c.why;
  }
}

TEST(JetMulti, FromLevel31AComputersShotHasNoRandomError) {
  // Precision is 0.033 per level: level 30 gives 0.99, and level 31 would give 1.023 but is held
  // at 1.
  EXPECT_FLOAT_EQ(JetMulti::Precision(30), 0.99f);
  for (int niv : {31, 50, 100}) {
    EXPECT_FLOAT_EQ(JetMulti::Precision(niv), 1) << niv;
    for (const char* s : {"tir bouchon", "tir carreau"}) {
      // No seed is needed: a shot's error scales with 1 - precision, which is 0 from level 31.
      const Jet jet = JetMulti::Cree(6, true, false, Ordinateur(niv, 2), s, 0.3f);
      EXPECT_EQ(jet.erreur, 0) << niv << " " << s;
      EXPECT_EQ(jet.longueur, 0) << niv << " " << s;
    }
  }
  EXPECT_NE(JetMulti::Cree(6, true, false, Ordinateur(3, 2), "tir carreau", 0.3f).erreur, 0);
}


// The spread of each error over many seeded draws: never beyond its bound,
// and reaching near it.
struct Etendue {
  float plus = 0;
  // Keeps the largest magnitude, so errors to either side count alike.
  void Voit(float v) { plus = std::max(plus, std::fabs(v)); }
};

TEST(JetMulti, AComputersPointingErrorByLevelSetGroupAndCandidate) {
  struct Cas {
    const char* solution;
    int niv, bou;
    float cote, longueur;  // bounds of the side error and of the depth term
  };
  // Below level 10 the spread c is drawn up to (10 - level) x 0.012; from
  // 10 it is (1 - level x 0.033) x 0.2. "pointe simple" draws its own.
  const float c3 = 7 * 0.012f, c20 = (1 - 20 * 0.033f) * 0.2f;
  // At level 3 this is 0.0485. "pointe simple" reaches three times that with set 4 (0.1455) and
  // four times with set 0 (0.194).
  const float m3 = 97 * 0.0005f;
  // For example, "pousse droite" at level 3 with set 1: c3 is 0.084, the side bound 0.7 x 0.084 =
  // 0.0588 and the depth bound a fifth of that, 0.01176. Sets 0 and 2 take 0.9 where 1 and 3 take
  // 0.7.
  const Cas cases[] = {
      {"placement", 3, 1, c3, c3},
      {"pousse droite", 3, 1, 0.7f * c3, 0.2f * 0.7f * c3},
      {"pousse gauche", 3, 0, 0.9f * c3, 0.3f * 0.9f * c3},
      {"pointe gauche", 20, 3, 0.7f * c20, 0.5f * 0.7f * c20},
      {"pointe droite", 20, 2, 0.9f * c20, 0.5f * 0.9f * c20},
      {"pointe simple", 3, 4, 3 * m3, 3 * m3},
      {"pointe simple", 3, 0, 4 * m3, 4 * m3},
  };
  for (const Cas& c : cases) {
    Etendue cote, longueur;
    // One seed per case keeps the 3000 draws repeatable, whatever ran before.
    engine::Random::Seed(5);
    for (int k = 0; k < 3000; ++k) {
      const Jet jet = JetMulti::Cree(6, false, false, Ordinateur(c.niv, c.bou), c.solution, 0.5f);
      cote.Voit(jet.erreur);
      longueur.Voit(jet.longueur);
    }
    const std::string why = std::string(c.solution) + " level " + std::to_string(c.niv) + " set " + std::to_string(c.bou);
    EXPECT_LE(cote.plus, c.cote + 1e-6f) << why;
    // Without this lower limit, a throw with no error at all would pass.
    EXPECT_GT(cote.plus, 0.9f * c.cote) << why;
    EXPECT_LE(longueur.plus, c.longueur + 1e-6f) << why;
    EXPECT_GT(longueur.plus, 0.8f * c.longueur) << why;
  }
}

TEST(JetMulti, TheSmallSideErrorComesAsOftenAsTheLevelOutOf99) {
  // From level 10 the spread is fixed; a small error lies within half of it.
  for (int niv : {10, 20, 30}) {
    // Level 10 gives 0.67 x 0.2 = 0.134, so a small error is one up to 0.067.
    const float spread = (1 - JetMulti::Precision(niv)) * 0.2f;
    engine::Random::Seed(9);
    int petites = 0;
    constexpr int n = 4000;
    for (int k = 0; k < n; ++k)
      if (std::fabs(JetMulti::Cree(6, false, false, Ordinateur(niv, 1), "placement", 0.5f).erreur) < 0.5f * spread + 1e-6f)
        ++petites;
    // Level 10 expects a share of 0.101 and level 30 one of 0.303. Over 4000 draws the chance
    // deviation is about 0.007, well inside the 0.03 allowed.
    EXPECT_NEAR(static_cast<float>(petites) / n, niv / 99.0f, 0.03f) << niv;
  }
}

TEST(JetMulti, TheErrorsOfAShotByThrower) {
  struct Cas {
    const char* why;
    Mjoueur lanceur;
    const char* solution;
    float cercle;
    float cote, longueur;
  };
  // 0.335 at level 10: the full bound for "tir carreau", while the jack and push shots take half
  // of it to the side and a quarter in depth.
  const float m10 = (1 - 0.33f) * 0.5f;
  const Cas cases[] = {
      {"a person, large circle", kPersonne, "", 0.3f, 3 * 0.3f, 0},
      {"a person, small circle", kPersonne, "", 0.15f, 0.15f, 0},
      {"a computer at the jack", Ordinateur(10, 2), "tir bouchon", 0.3f, 0.5f * m10, 0.25f * m10},
      {"a computer pushing", Ordinateur(10, 2), "tir pousse", 0.3f, 0.5f * m10, 0.25f * m10},
      {"a computer, another shot", Ordinateur(10, 2), "tir carreau", 0.3f, m10, m10},
  };
  for (const Cas& c : cases) {
    Etendue cote, longueur;
    engine::Random::Seed(3);
    for (int k = 0; k < 3000; ++k) {
      const Jet jet = JetMulti::Cree(6, true, false, c.lanceur, c.solution, c.cercle);
      cote.Voit(jet.erreur);
      longueur.Voit(jet.longueur);
    }
    EXPECT_LE(cote.plus, c.cote + 1e-6f) << c.why;
    EXPECT_GT(cote.plus, 0.9f * c.cote) << c.why;
    EXPECT_LE(longueur.plus, c.longueur + 1e-6f) << c.why;
    // Not a strict comparison, because a person's depth bound is 0 and the measured spread is then
    // exactly 0.
    EXPECT_GE(longueur.plus, 0.9f * c.longueur) << c.why;
  }
}

TEST(JetMulti, ABallSetOutOfRangePointsAsTheNearestSet) {
  // Must exist before the throws, so that it catches the message each one logs.
  testing_support::LogCapture log;
  // Each pair is the set asked for and the one it must act as: 7 falls to 4, and -3 rises to 0.
  for (const auto& [bou, jeu] : {std::pair{7, 4}, std::pair{-3, 0}}) {
    engine::Random::Seed(21);
    const Jet jet = JetMulti::Cree(6, false, false, Ordinateur(3, bou), "pousse droite", 0.5f);
    // The same seed for both throws leaves the set as the only difference, so the errors can be
    // compared exactly.
    engine::Random::Seed(21);
    const Jet attendu = JetMulti::Cree(6, false, false, Ordinateur(3, jeu), "pousse droite", 0.5f);
    EXPECT_EQ(jet.erreur, attendu.erreur) << bou;
    EXPECT_EQ(jet.longueur, attendu.longueur) << bou;
    EXPECT_TRUE(log.Contains("Jeu de boules " + std::to_string(bou) + " hors limites: " + std::to_string(jeu)));
  }
}

}  // namespace
}  // namespace game
