/*
 * Checks the two steps that turn a set of balls into throw parameters. JaugesDuJeu fills a pair of
 * gauges for the set's number and returns whether that set exists; Calcule then derives the
 * resistance, the arrow length and the rebound from them and an offset. The gauges passed in count
 * only for the player's adjustable set.
 */
#include "play/jeux_de_boules.h"

#include <gtest/gtest.h>

namespace game {
namespace {

constexpr float kDecalage = 1.5f;

TEST(JeuxDeBoules, FixedSetsGiveTheirTableParameters) {
  struct Case {
    int index;
    bool joueur;
    float resistance, fleche, rebond;
  };
  const Case cases[] = {
      {0, true, 0.75f, 3.7f, 0.92f}, {1, true, 1.9f, 2.7f, 0.92f},  {2, false, 1.25f, 3.2f, 0.96f},
      {3, false, 2.7f, 2.2f, 0.98f}, {4, false, 3.5f, 1.7f, 1.0f},
  };
  for (const Case& c : cases) {
    JeuxDeBoules::Jauges j;
    // The 0.1 gauges must be ignored here: set 0 rebounds at 0.92, where a tir gauge of 0.1 would
    // give 0.91.
    ASSERT_TRUE(JeuxDeBoules::JaugesDuJeu(c.index, c.joueur, 0.1f, 0.1f, j));
    JeuxDeBoules::Parametres p = JeuxDeBoules::Calcule(j, kDecalage);
    EXPECT_NEAR(p.resistance, c.resistance, 1e-5f) << c.index;
    EXPECT_NEAR(p.longFleche, c.fleche, 1e-5f) << c.index;
    EXPECT_NEAR(p.rebond, c.rebond, 1e-6f) << c.index;
  }
}

TEST(JeuxDeBoules, PlayersFifthSetFollowsTheGauges) {
  struct Case {
    float pointe, tir;
    float resistance, fleche, rebond;
  };
  // Above half, the offset weighs in twice: a pointe of 0.7 gives 1 + 0.7 + 0.3 + 0.3 = 2.3. The
  // arrow shrinks to 4.2 - 1.75 = 2.45.
  const Case cases[] = {
      {0.5f, 0.5f, 1.5f, 2.95f, 0.95f},
      {0.0f, 0.0f, 0.25f, 4.2f, 0.9f},
      {1.0f, 1.0f, 3.5f, 1.7f, 1.0f},
      {0.7f, 0.3f, 1 + 0.7f + 0.2f * 1.5f + 0.2f * 1.5f, 4.2f - 2.5f * 0.7f, 0.93f},
  };
  for (const Case& c : cases) {
    JeuxDeBoules::Jauges j;
    ASSERT_TRUE(JeuxDeBoules::JaugesDuJeu(JeuxDeBoules::kJeuReglable, true, c.pointe, c.tir, j));
    EXPECT_FLOAT_EQ(j.pointe, c.pointe);
    JeuxDeBoules::Parametres p = JeuxDeBoules::Calcule(j, kDecalage);
    EXPECT_NEAR(p.resistance, c.resistance, 1e-5f) << c.pointe;
    EXPECT_NEAR(p.longFleche, c.fleche, 1e-5f) << c.pointe;
    EXPECT_NEAR(p.rebond, c.rebond, 1e-6f) << c.tir;
  }
}

TEST(JeuxDeBoules, UnknownSetLeavesTheGauges) {
  // Starting values unlike the 0.5 passed in, so any write would show.
  JeuxDeBoules::Jauges j{0.3f, 0.97f};
  EXPECT_FALSE(JeuxDeBoules::JaugesDuJeu(5, true, 0.5f, 0.5f, j));
  EXPECT_FALSE(JeuxDeBoules::JaugesDuJeu(-1, false, 0.5f, 0.5f, j));
  EXPECT_FLOAT_EQ(j.pointe, 0.3f);
  EXPECT_FLOAT_EQ(j.rebond, 0.97f);
}

}  // namespace
}  // namespace game
