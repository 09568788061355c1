// The tutorial's balls: the throw toward the reticle, its error, the spin
// at the first trigger, the carreau's response, leaving play.
#include "tutorial/boule_tuto.h"

#include <gtest/gtest.h>

#include <cmath>

#include "jeu_tuto_fixture.h"
#include "play/physique_boules.h"
#include "tutorial/camplan_tuto.h"

namespace game_test {
namespace {

using game::BouleTuto;
constexpr float kMasse = game::PhysiqueBoules::kMasseBoule;

class BouleTutoTest : public JeuTutoFixture {
 protected:
  // The white ball in hand and the reticle's mark for this throw mode
  // `distance` from it, straight down the court.
  BouleTuto& EnMain(bool pointe, float distance) {
    PrincipalTuto::BlancPointe = pointe;
    principal().Drop();
    te.Step(2);
    SceneObject& b = *PrincipalTuto::bec;
    const Vec3 depart = b.transform().position();
    const Vec3 cible{depart.x, depart.y, depart.z + distance};
    game::ViseurTuto& v = Reticule();
    v.transform().SetPosition(cible);
    v.Montre();
    v.UpdateCible(cible, false);
    return *b.GetComponent<BouleTuto>();
  }
  // The impulse the ball took, in its own axes.
  static Vec3 Impulsion(const BouleTuto& b) {
    const Vec3 v = b.object().GetComponent<engine::Rigidbody>()->velocity() * kMasse;
    return b.transform().rotation().Inverse() * v;
  }
};

TEST_F(BouleTutoTest, AFixedSizeReticleThrowsTheImpulseOfItsDistance) {
  Demarre(true);
  struct Cas {
    bool pointe;
    float d;
    Vec3 impulsion;
  };
  const Cas cas[] = {{true, 9.7f, {0, 9.5545f, 4.268f}}, {true, 6, {0, 5.91f, 4.305f}},
                     {true, 5, {0, 4.925f, 4.315f}},     {false, 9.7f, {0, 2.1825f, 22.31f}},
                     {false, 6, {0, 2.275f, 12.875f}},   {false, 5, {0, 2.3f, 10.325f}}};
  for (const Cas& c : cas) {
    BouleTuto& b = EnMain(c.pointe, c.d);
    Reticule().ScaleFixe = true;
    b.Shoot();
    const Vec3 i = Impulsion(b);
    const std::string nom = std::string(c.pointe ? "pointing " : "shooting ") + std::to_string(c.d);
    EXPECT_NEAR(i.x, 0, 1e-3f) << nom;
    EXPECT_NEAR(i.y, c.impulsion.y, 2e-3f) << nom;
    EXPECT_NEAR(i.z, c.impulsion.z, 2e-3f) << nom;
    EXPECT_TRUE(PrincipalTuto::Lancer && PrincipalTuto::Effet && PrincipalTuto::Mouv) << nom;
    EXPECT_TRUE(log.Contains("LanceSleep()")) << nom;
    ASSERT_TRUE(Juge()) << nom;
  }
}

TEST_F(BouleTutoTest, AThrowTakesTheOverheadViewsArrowAway) {
  Demarre(true);
  BouleTuto& b = EnMain(true, 6);
  auto* plan = eng().FindComponent<game::CamplanTuto>();
  ASSERT_TRUE(plan);
  plan->Fleche = &eng().CreateObject("Fleche");
  b.Shoot();
  te.Step();
  EXPECT_FALSE(plan->Fleche);
  ASSERT_TRUE(Juge());
}

// The error is drawn within the circle's scale: at most 0.6 of it for a
// pointed ball, 3 times it for a shot, and only 0 to 1 times it for a shot
// under a small circle.
TEST_F(BouleTutoTest, AFreeReticleStraysWithinItsCircle) {
  Demarre(true);
  struct Cas {
    bool pointe;
    float cercle, borne;
  };
  for (const Cas c : {Cas{true, 0.1f, 0.06f}, Cas{false, 0.1f, 0.1f}, Cas{false, 0.2f, 0.6f}}) {
    float pire = 0;
    for (int i = 0; i < 40; ++i) {
      BouleTuto& b = EnMain(c.pointe, 5);
      game::ViseurTuto& v = Reticule();
      v.ScaleFixe = false;
      v.CercleViseur->transform().SetLocalScale({c.cercle, c.cercle, c.cercle});
      b.Shoot();
      pire = std::max(pire, std::fabs(Impulsion(b).x));
      principal().SleepFin();
      te.Step();
    }
    EXPECT_LE(pire, c.borne + 1e-4f) << c.pointe << " " << c.cercle;
    EXPECT_GT(pire, 0.5f * c.borne) << c.pointe << " " << c.cercle;
  }
}

// The swipe adds (100 r sx, 0, 90 r sy) for one physics step, r being the
// white ball's drag, at the first trigger the ball meets; without a swipe
// nothing is added.
TEST_F(BouleTutoTest, TheSpinOfTheSwipeIsAddedAtTheFirstTrigger) {
  Demarre(true);
  for (const Vec2 swipe : {Vec2{0.1f, 0}, Vec2{-0.1f, 0}, Vec2{0, 0}}) {
    BouleTuto& b = EnMain(true, 5);
    auto* rb = b.object().GetComponent<engine::Rigidbody>();
    b.transform().SetPosition({0, kSol + 0.1f, 3});
    rb->SetUseGravity(true);
    b.swoosh = swipe;
    constexpr double kPas = 0.02;  // one physics step a frame
    ASSERT_TRUE(te.RunUntil([&] { return b.oneTrace; }, 60, kPas));
    EXPECT_FLOAT_EQ(rb->drag(), PrincipalTuto::resistanceJ1);
    EXPECT_FALSE(PrincipalTuto::Effet);
    te.Step(1, kPas);
    // The step's push, less what the drag and the ground's grip take in it:
    // the grip spins the hollow ball up, which takes a quarter of the push.
    const float attendu = 100 * PrincipalTuto::resistanceJ1 * swipe.x * 0.02f / kMasse;
    EXPECT_NEAR(rb->velocity().x, 0.75f * attendu, 0.1f * std::fabs(attendu) + 1e-3f) << swipe.x;
    eng().DestroyImmediate(b.object());
  }
}

// The stopped ball's rebound goes to the side the carreau says; a ball that
// moves back toward the thrower is not stopped. Every detector goes either way.
TEST_F(BouleTutoTest, ACarreauStopsTheShotAndReboundsItToItsSide) {
  Demarre(true);
  struct Cas {
    Vec3 vitesse;
    bool droite, arrete;
  };
  for (const Cas c : {Cas{{0, 0, 4}, true, true}, Cas{{0, 0, 4}, false, true}, Cas{{0, 0.5f, -1}, true, false}}) {
    principal().DropTarget();
    te.Step(2);
    PrincipalTuto::Bnoire->GetComponent<BouleTuto>()->AjouteDetecteur();
    ASSERT_EQ(eng().FindAllWithTag("detecteur").size(), 1u);
    BouleTuto& b = EnMain(false, 5);
    b.AjouteDetecteur();  // never on the ball in hand
    ASSERT_EQ(eng().FindAllWithTag("detecteur").size(), 1u);
    auto* rb = b.object().GetComponent<engine::Rigidbody>();
    rb->SetUseGravity(false);
    rb->SetVelocity(c.vitesse);
    b.CarreauSurPlace(c.droite);
    te.Step();
    EXPECT_TRUE(eng().FindAllWithTag("detecteur").empty());
    if (c.arrete) {
      EXPECT_EQ(rb->velocity().x > 0, c.droite);
      EXPECT_GE(rb->velocity().z, 0);
    } else {
      EXPECT_NEAR(rb->velocity().z, -1, 0.05f);
    }
    eng().DestroyImmediate(b.object());
    eng().DestroyImmediate(*PrincipalTuto::Bnoire);
  }
}

TEST_F(BouleTutoTest, ARollingBallPaintsItsTrackAndIsRemovedBeyondTheCourt) {
  Demarre(true);
  const engine::Image& traces = principal().tex2->pixels();
  auto blancs = [&] {
    int n = 0;
    for (std::size_t i = 3; i < traces.rgba.size(); i += 4) n += traces.rgba[i] == 255;
    return n;
  };
  for (const float z : {3.0f, 9.9f}) {
    BouleTuto& b = EnMain(true, 5);
    const engine::Ref<SceneObject> o = &b.object();
    auto* rb = b.object().GetComponent<engine::Rigidbody>();
    b.transform().SetPosition({0, kSol + 0.04f, z});
    rb->SetUseGravity(true);
    rb->SetVelocity({0, 0, 3});
    te.Step(15);
    EXPECT_EQ(!o, z > 9) << z;
    if (o) eng().DestroyImmediate(*o);
  }
  EXPECT_GT(blancs(), 3);
}

}  // namespace
}  // namespace game_test
