// The reticle on its own: a camera, the mark templates and an object in hand.
#include "match/viseur.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/engine.h"
#include "engine/render/mesh_renderer.h"
#include "match/modeles_solo.h"
#include "play/physique_boules.h"
#include "match/principal.h"
#include "profile/progression.h"
#include "support/log_capture.h"
#include "support/test_engine.h"

namespace game_test {
namespace {

using engine::SceneObject;
using engine::Vec2;
using engine::Vec3;
using game::Principal;
using game::Progression;
using game::Viseur;

// Each test sets the static state of Principal and Progression, calls Montre to spawn a mark for
// what is in hand, and steps the engine to watch the mark drift and pulse around the reticle.
// Montre reads that state when it is called, so a test that changes the turn, the level or the
// object calls it again. UpdateCible moves the reticle itself, and the drift is measured as the
// mark's offset from it. The static state outlives a test, so the constructor sets a full starting
// state each time.
class ViseurTest : public ::testing::Test {
 protected:
  // The starting state is the player's turn at level 0, both sides pointing and a white ball in
  // hand; a test then changes only what it is about. The two arrow lengths differ so that a mark
  // built with the wrong side's length shows up.
  ViseurTest() {
    game::ModelesSolo::Register(eng());
    SceneObject& camera = eng().CreateObject("Main Camera");
    camera.transform().SetPosition({0, 1.55f, -3.4f});
    SceneObject& o = eng().CreateObject("Viseur");
    o.transform().SetPosition({0, 0, 5});
    viseur = &o.AddComponent<Viseur>();
    viseur->cam = &camera;
    Progression::UseGyro = false;
    Progression::Niveau = 0;
    Principal::MonTour = true;
    Principal::Commence = true;
    Principal::BlancPointe = Principal::NoirPointe = true;
    Principal::longFlecheJ1 = 0.6f;
    Principal::longFlecheJ2 = 0.4f;
    EnMain("bouleBlanche(Clone)");
  }
  // bec is static while the object it names belongs to this test's engine. It is cleared here
  // because the destructor body runs before the member te is destroyed.
  ~ViseurTest() override { Principal::bec = nullptr; }

  engine::Engine& eng() { return te.engine(); }
  // The name tells the reticle what is held: a "Coch(Clone)" gets another mark than a
  // "bouleBlanche(Clone)". An object held before stays in the scene; only bec moves to the new
  // one.
  void EnMain(const char* nom) {
    SceneObject& b = eng().CreateObject(nom);
    b.transform().SetPosition(Principal::DropPoint);
    Principal::bec = &b;
  }
  SceneObject& Reticule() { return viseur->object(); }
  // Needs a mark, so Montre must have run with something in hand.
  Vec3 Decalage() {
    const Vec3 m = Viseur::Cible->transform().position(), r = Reticule().transform().position();
    return m - r;
  }
  // The largest offsets of the mark from the reticle over `secondes`.
  Vec2 DeriveMax(float secondes) {
    Vec2 m;
    // Thirty steps are counted per second, so 60 seconds make 1800 steps.
    for (int i = 0; i < static_cast<int>(secondes * 30); ++i) {
      te.Step();
      const Vec3 d = Decalage();
      // The y of the result holds the drift along world z, the length of the court. Absolute
      // values are kept, so a stray to either side counts.
      m = {std::max(m.x, std::fabs(d.x)), std::max(m.y, std::fabs(d.z))};
    }
    return m;
  }

  testing_support::TestEngine te;
  testing_support::LogCapture log;
  Viseur* viseur = nullptr;
};

TEST_F(ViseurTest, DriftAmplitudeAndLegTimesFollowTheLevel) {
  // The amplitude falls evenly from 0.12 at level 0 to 0.07 at level 50, with 0.095 halfway, and
  // then stays. The longest leg is twice the shortest. From 25 to 80 the shortest grows by 1/150 a
  // level: 0.5 + 25/150 = 0.6667 at level 50. At 120 that line would give 1.13, but 1 is expected.
  struct Cas {
    int niveau;
    float amplitude, min, max;
  } cas[] = {{0, 0.12f, 0.5f, 1}, {25, 0.095f, 0.5f, 1}, {50, 0.07f, 0.6666f, 1.3333f},
             {80, 0.07f, 0.8666f, 1.7331f}, {120, 0.07f, 1, 2}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.niveau);
    EXPECT_NEAR(Viseur::Amplitude(c.niveau), c.amplitude, 1e-5f);
    float min = 0, max = 0;
    Viseur::DureeDerive(c.niveau, min, max);
    // The expected times are cut to four decimals, hence a wider tolerance than for the amplitude.
    EXPECT_NEAR(min, c.min, 1e-3f);
    EXPECT_NEAR(max, c.max, 1e-3f);
  }
}

// Across the court a pointer's mark strays up to 1.2 times the amplitude, a
// shooter's half of it; along the court both up to the amplitude.
TEST_F(ViseurTest, PointingMarksDriftAcrossFartherThanShootingMarks) {
  for (int niveau : {0, 120}) {
    for (bool pointe : {true, false}) {
      SCOPED_TRACE(testing::Message() << niveau << (pointe ? " pointe" : " tire"));
      Progression::Niveau = niveau;
      Principal::BlancPointe = pointe;
      // The offset lives on the component and would carry over from the previous pass, so it is
      // cleared before the new mark is measured.
      viseur->DecalagePos = {};
      viseur->Montre();
      const float a = Viseur::Amplitude(niveau);
      const Vec2 m = DeriveMax(60);
      // At level 0 this is 1.2 * 0.12 = 0.144 for pointing and 0.5 * 0.12 = 0.06 for shooting.
      const float travers = (pointe ? 1.2f : 0.5f) * a;
      EXPECT_LE(m.x, travers + 1e-4f);
      // The floor catches a mark that hardly moves, which the upper bound alone would let through.
      EXPECT_GT(m.x, 0.6f * travers);
      EXPECT_LE(m.y, a + 1e-4f);
      EXPECT_GT(m.y, 0.6f * a);
      if (pointe) {
        EXPECT_GT(m.x, 0.5f * a + 1e-3f);
      }
    }
  }
}

TEST_F(ViseurTest, TheCircleAndThePointingArrowPulseFromTheBaseSize) {
  for (int niveau : {0, 80}) {
    SCOPED_TRACE(niveau);
    Progression::Niveau = niveau;
    viseur->Montre();
    const float s = Viseur::Amplitude(niveau);
    float plusGrand = 0;
    for (int i = 0; i < 90; ++i) {
      te.Step();
      const Vec3 cercle = viseur->CercleViseur->transform().localScale();
      EXPECT_GE(cercle.x, s - 1e-4f);
      EXPECT_LE(cercle.x, 2 * s + 1e-4f);
      EXPECT_FLOAT_EQ(cercle.z, cercle.x);  // the flat pointing circle grows in x and z
      // Only the arrow's y follows the circle; its x carries the length of the throw.
      EXPECT_FLOAT_EQ(Viseur::fleche->transform().localScale().y, cercle.x);
      plusGrand = std::max(plusGrand, cercle.x);
    }
    // A circle stuck at its base size would satisfy both bounds above, so some growth must be
    // seen.
    EXPECT_GT(plusGrand, 1.1f * s);
  }
}

TEST_F(ViseurTest, TheJackMarkPulsesFromTwoCentimetres) {
  Principal::bec = nullptr;
  EnMain("Coch(Clone)");
  viseur->Montre();
  // For the jack the mark is itself the circle, whereas the pointing mark holds its circle as a
  // child.
  ASSERT_EQ(Viseur::Cible.get(), viseur->CercleViseur.get());
  const float y = Viseur::Cible->transform().localScale().y;
  for (int i = 0; i < 60; ++i) {
    te.Step();
    const Vec3 s = Viseur::Cible->transform().localScale();
    EXPECT_GE(s.x, 0.02f - 1e-5f);
    EXPECT_LE(s.x, 0.04f + 1e-5f);
    EXPECT_EQ(s.y, y);
  }
}

TEST_F(ViseurTest, TheComputersMarksStandStillAndItsJackMarkIsInvisible) {
  // With the turn given away, NoirPointe picks the mark in place of BlancPointe, and longFlecheJ2
  // gives the arrow's length.
  Principal::MonTour = false;
  for (bool pointe : {true, false}) {
    SCOPED_TRACE(pointe);
    Principal::NoirPointe = pointe;
    viseur->Montre();
    const Vec3 cercle = viseur->CercleViseur->transform().localScale();
    te.Step(60);
    // Compared exactly: a mark that has never drifted lies on the reticle itself.
    EXPECT_EQ(Decalage(), (Vec3{}));
    EXPECT_EQ(viseur->CercleViseur->transform().localScale(), cercle);
    EXPECT_FALSE(eng().tweens().IsTweening(Reticule()));
    if (pointe) {
      EXPECT_NEAR(Viseur::fleche->transform().localScale().x, 0.4f, 1e-6f) << "the computer's arrow";
    }
  }

  // It is still the computer's turn; only Commence differs between the passes, and it decides
  // whether the jack mark is drawn.
  for (bool commence : {false, true}) {
    SCOPED_TRACE(commence);
    Principal::Commence = commence;
    Principal::bec = nullptr;
    EnMain("Coch(Clone)");
    viseur->Montre();
    for (auto* r : Viseur::Cible->GetComponentsInChildren<engine::MeshRenderer>(true))
      EXPECT_EQ(r->enabled(), commence);
  }
}

TEST_F(ViseurTest, ThePointingCircleSitsAtTheTipOfAnArrowAsLongAsTheSetRolls) {
  viseur->Montre();
  viseur->UpdateCible({0, 0.125f, 5}, false);
  SceneObject& marque = *Viseur::Cible;
  EXPECT_EQ(marque.name(), "ViseurPointe(Clone)");
  EXPECT_EQ(marque.tag(), "viseur");
  EXPECT_EQ(Viseur::fleche.get(), &marque.transform().GetChild(1)->object());
  EXPECT_EQ(viseur->CercleViseur.get(), &marque.transform().GetChild(0)->object());
  EXPECT_FLOAT_EQ(Viseur::fleche->transform().localScale().x, 0.6f);
  ASSERT_GT(Viseur::fleche->transform().childCount(), 0);
  // The arrow's first child marks its tip, so its world position already includes the arrow's
  // scale.
  const Vec3 pointe = Viseur::fleche->transform().GetChild(0)->position();
  EXPECT_LT(Vec3::Distance(viseur->CercleViseur->transform().position(), pointe), 1e-4f);
  // The arrow runs away from the thrower, from where the ball lands ("vis").
  EXPECT_NEAR(Vec3::Distance(pointe, marque.transform().position()), 0.6f * game::PhysiqueBoules::kMetresParFleche,
              1e-4f);
  EXPECT_GT(pointe.z, marque.transform().position().z);
  EXPECT_TRUE(eng().Find("vis"));

  Principal::BlancPointe = false;
  viseur->Montre();
  EXPECT_EQ(Viseur::Cible->name(), "ViseurTir(Clone)");
  // No step is run after Montre, so the old mark must be gone by the time that call returns.
  EXPECT_EQ(eng().FindAllWithTag("viseur").size(), 1u) << "the old mark is gone";
}

TEST_F(ViseurTest, TheAimPointIsRaisedToTwoAndAHalfAndTheThrowFacesTheMark) {
  viseur->Montre();
  viseur->UpdateCible({0.3f, 0.125f, 1.0f}, false);
  // Only z is raised, from 1 to 2.5; x and y stay as given.
  EXPECT_EQ(Reticule().transform().position(), (Vec3{0.3f, 0.125f, 2.5f}));
  const Vec3 face = Principal::bec->transform().forward();
  const Vec3 vers = Viseur::Cible->transform().position() - Principal::bec->transform().position();
  EXPECT_LT(Vec3::Distance(face, vers.Normalized()), 1e-4f);
}

TEST_F(ViseurTest, AGyroscopeAimEasesTowardThePointAndStopsTheDrift) {
  viseur->Montre();
  // Ten steps let some drift build up before the aim is fixed.
  te.Step(10);
  viseur->UpdateCible({1, 0, 5}, true);
  EXPECT_TRUE(viseur->PosFixe);
  // One call moves x from 0 to 0.26, not all the way to the requested 1.
  EXPECT_NEAR(Reticule().transform().position().x, 0.02f * 13, 1e-5f);
  const Vec2 derive = viseur->DecalagePos;
  te.Step(60);
  EXPECT_EQ(viseur->DecalagePos, derive);

  Progression::UseGyro = true;
  // PosFixe is released so that UseGyro alone has to hold the drift back.
  viseur->PosFixe = false;
  viseur->Montre();
  te.Step(30);
  EXPECT_EQ(viseur->DecalagePos, derive) << "no drift in gyroscope control";
}

TEST_F(ViseurTest, NothingInHandShowsNoMark) {
  Principal::bec = nullptr;
  viseur->Montre();
  EXPECT_TRUE(log.Contains("---BEC null---"));
  EXPECT_TRUE(eng().FindAllWithTag("viseur").empty());

  EnMain("bouleBlanche(Clone)");
  viseur->Montre();
  // Cache must undo Montre fully, removing the mark and ending the tweens on the reticle.
  viseur->Cache();
  EXPECT_TRUE(eng().FindAllWithTag("viseur").empty());
  EXPECT_FALSE(eng().tweens().IsTweening(Reticule()));
}

}  // namespace
}  // namespace game_test
