// A multiplayer ball's throw: the impulse of each kind of throw, and whose
// error it takes.
#include "multiplayer_play/jet_multi.h"

#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "play/modele_lancer.h"
#include "room/codes_sieges.h"
#include "room/mjoueur.h"
#include "support/expect_near.h"

namespace game {
namespace {

using testing_support::ExpectNear;

const Mjoueur kPersonne{.niv = 12, .bou = 1, .owner = 1};
Mjoueur Ordinateur(int niv, int bou) { return Mjoueur{.niv = niv, .bou = bou, .owner = kOwnerOrdinateur}; }

TEST(JetMulti, AFixedReticleThrowsTrueAtEveryDistance) {
  struct Cas {
    float d;
    bool tire;
    engine::Vec3 impulsion;
  };
  const Cas cases[] = {
      {9.7f, true, {0, 2.1825f, 22.31f}},
      {9.7f, false, {0, 9.5545f, 4.268f}},
      // No aim marker: the distance is 0.
      {0, false, {0, 0, 4.365f}},
      {0, true, {0, 2.425f, -2.425f}},
      {5.7f, false, {0, 5.6145f, 4.308f}},
      {5.7f, true, {0, 2.2825f, 12.11f}},
  };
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
    engine::Random::Seed(11);
    const bool ia = c.lanceur.owner == kOwnerOrdinateur;
    const float p = JetMulti::Precision(c.lanceur.niv);
    float attendue = 0, longueur = 0;
    if (c.tire && ia) {
      float levee2 = ModeleLancer::LeveeTir(d);
      attendue = ModeleLancer::ErreurTirIA(p, c.solution, ModeleLancer::LeveeTir(d), levee2);
      longueur = levee2 - ModeleLancer::LeveeTir(d);
    } else if (c.tire) {
      attendue = ModeleLancer::ErreurTirJoueur(cercle);
    } else if (ia) {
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
  EXPECT_FLOAT_EQ(JetMulti::Precision(30), 0.99f);
  for (int niv : {31, 50, 100}) {
    EXPECT_FLOAT_EQ(JetMulti::Precision(niv), 1) << niv;
    for (const char* s : {"tir bouchon", "tir carreau"}) {
      const Jet jet = JetMulti::Cree(6, true, false, Ordinateur(niv, 2), s, 0.3f);
      EXPECT_EQ(jet.erreur, 0) << niv << " " << s;
      EXPECT_EQ(jet.longueur, 0) << niv << " " << s;
    }
  }
  EXPECT_NE(JetMulti::Cree(6, true, false, Ordinateur(3, 2), "tir carreau", 0.3f).erreur, 0);
}

}  // namespace
}  // namespace game
