// The tutorial's rule data, and the drift and pulse of its reticle by level.
#include "tutorial/regles_tuto.h"

#include <gtest/gtest.h>

#include "support/play/table_regles.h"
#include "tutorial/principal_tuto.h"
#include "tutorial/viseur_tuto.h"

namespace {

using game::ViseurTuto;

TEST(ReglesTuto, TheTutorialColumn) {
  for (const game_test::RegleMode& r : game_test::TableRegles())
    EXPECT_EQ(r.lit(game::PrincipalTuto::kRegles), r.tuto) << r.nom;
}

TEST(ReglesTuto, TheReticleCalmsAsTheLevelRises) {
  struct Cas {
    int niveau;
    float largeur, dureeMin, dureeMax;  // the drift's width and leg times; the pulse's floor is the width
  };
  const Cas cas[] = {{0, 0.12f, 0.5f, 1},           {10, 0.11f, 0.5f, 1},         {25, 0.095f, 0.5f, 1},
                     {26, 0.094f, 0.5067f, 1.0133f}, {40, 0.08f, 0.6f, 1.2f},      {51, 0.07f, 0.6733f, 1.3466f},
                     {101, 0.07f, 1, 2}};
  for (const Cas& c : cas) {
    float min = 0, max = 0;
    ViseurTuto::DureeDerive(c.niveau, min, max);
    EXPECT_NEAR(ViseurTuto::Amplitude(c.niveau), c.largeur, 1e-5f) << c.niveau;
    EXPECT_NEAR(min, c.dureeMin, 1e-4f) << c.niveau;
    EXPECT_NEAR(max, c.dureeMax, 1e-4f) << c.niveau;
  }
}

}  // namespace
