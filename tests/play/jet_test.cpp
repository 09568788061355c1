// A throw record gives the throw model's impulses exactly, whoever made it.
#include "play/jet.h"

#include <gtest/gtest.h>

#include "play/modele_lancer.h"

namespace {

using game::Jet;
using game::ModeleLancer;

// Compares with exact equality, so the expected value must be summed in the same order as the
// record does it. The length error joins the allonge of a pointed throw, but only the last
// argument of a shot.
TEST(Jet, GivesTheModelsImpulsesBitForBit) {
  struct Cas {
    float d, erreur, longueur;
  };
  for (const Cas c : {Cas{9.7f, 0, 0}, Cas{6, 0.03f, 0}, Cas{11.3f, -0.02f, 0.17f}, Cas{3.1f, 0.1f, -0.05f}}) {
    SCOPED_TRACE(c.d);
    float allonge = ModeleLancer::AllongePointe(c.d);
    allonge += c.longueur;
    EXPECT_EQ((Jet{c.d, true, c.erreur, c.longueur}.Impulsion()), ModeleLancer::ImpulsionPointe(c.d, c.erreur, allonge));
    const float levee = ModeleLancer::LeveeTir(c.d);
    EXPECT_EQ((Jet{c.d, false, c.erreur, c.longueur}.Impulsion()),
              ModeleLancer::ImpulsionTir(c.d, c.erreur, levee, levee + c.longueur));
  }
}

// The shots fit y = 0.225 d + lift and z = 2.3 d - lift. At 6 the lift is 0.925, giving 1.35 +
// 0.925 = 2.275 and 13.8 - 0.925 = 12.875.
TEST(Jet, TheWorkedExamples) {
  EXPECT_NEAR((Jet{9.7f, true}.Impulsion().z), 4.268f, 1e-5f);
  EXPECT_NEAR((Jet{9.7f, false}.Impulsion().y), 2.1825f, 1e-5f);
  EXPECT_NEAR((Jet{9.7f, false}.Impulsion().z), 22.31f, 1e-4f);
  EXPECT_NEAR((Jet{6, false}.Impulsion().y), 2.275f, 1e-5f);
  EXPECT_NEAR((Jet{6, false}.Impulsion().z), 12.875f, 1e-4f);
}

}  // namespace
