// The shared ball and carreau detector under a mode of the tests' own, whose
// rules differ from the solo match's where it matters here.
#include "play/boule_base.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/engine.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "play/boule_base_impl.h"
#include "play/carreau_base_impl.h"
#include "support/play/controleur_essai.h"
#include "support/test_engine.h"

// The test mode's types are named outside an anonymous namespace: their
// templates are instantiated here for them.
namespace game_test {

using engine::Ref;
using engine::SceneObject;
using engine::Vec3;

// Adds nothing to the shared detector; it gives BouleEssai a concrete component type to attach.
class CarreauEssai final : public game::CarreauBase<ControleurEssai> {};

// The least a mode has to supply to get a working ball: its colour, its own detector type, and a
// throw. Everything else the tests see, such as leaving play, marking the ground or stopping on
// the spot, comes from the base and ControleurEssai.
class BouleEssai final : public game::BouleBase<ControleurEssai> {
 public:
  bool Blanche() const override { return true; }

 protected:
  void AdditionneDetecteur(SceneObject& sphere) override { sphere.AddComponent<CarreauEssai>(); }
  // Passes the distance and the kind of throw straight through and sets no error, so nothing
  // random enters the throw.
  game::Jet Vise(float distance, bool pointe) override { return {distance, pointe}; }
};

}  // namespace game_test

template class game::BouleBase<game_test::ControleurEssai>;
template class game::CarreauBase<game_test::ControleurEssai>;

namespace game_test {
namespace {

class BouleBaseTest : public ::testing::Test {
 protected:
  // The box is 1 high and centred at y -0.5, so its top lies at y 0. A ball of radius 0.0375
  // centred at y 0.0375 therefore just touches it.
  BouleBaseTest() {
    SceneObject& main = te->CreateObject("Main");
    controleur = &main.AddComponent<ControleurEssai>();
    SceneObject& sol = te->CreateObject("ground");
    sol.transform().SetPosition({0, -0.5f, 0});
    sol.AddComponent<engine::BoxCollider>().SetSize({20, 1, 20});
    // Static, so it outlives each test's engine and would otherwise carry over into the next test.
    ControleurEssai::bec = nullptr;
  }

  SceneObject& Boule(Vec3 at) {
    SceneObject& o = te->CreateObject("BouleBlanche");
    o.transform().SetPosition(at);
    o.AddComponent<engine::SphereCollider>().SetRadius(0.0375f);
    o.AddComponent<engine::Rigidbody>();
    o.AddComponent<BouleEssai>();
    return o;
  }

  testing_support::TestEngine te;
  ControleurEssai* controleur = nullptr;
};

TEST_F(BouleBaseTest, ABallLeavesPlayWhereItsModeSays) {
  // A Ref tests false once its object is destroyed, which is how the wait below sees the ball
  // removed.
  Ref<SceneObject> boule = &Boule({0, 0.0375f, 2.5f});
  te.Step();
  boule->GetComponent<engine::Rigidbody>()->SetVelocity({0, 0, 3});
  ASSERT_TRUE(te.RunUntil([&] { return !boule; }, 60)) << "still in play beyond z 3";
  EXPECT_FALSE(controleur->traces.empty());  // marked the ground while it rolled
  EXPECT_LE(controleur->traces.back().z, 3.1f);
}

TEST_F(BouleBaseTest, ACarreauNeedsTheModesSpeedAndClearsEveryDetector) {
  SceneObject& boule = Boule({0, 0.0375f, 0});
  SceneObject& cible = Boule({1, 0.0375f, 0});
  te.Step();
  // The detector hangs on the other ball, not on the one that is stopped, so finding none later
  // proves the clearing reaches beyond the caller's own children.
  cible.GetComponent<BouleEssai>()->AjouteDetecteur();
  ASSERT_FALSE(te->FindAllWithTag("detecteur").empty());
  auto& rb = *boule.GetComponent<engine::Rigidbody>();
  auto& b = *boule.GetComponent<BouleEssai>();
  struct Cas {
    Vec3 vitesse;
    bool arretee;
  };
  // The rows differ only in x: the speed is 0.4 in the first and about 0.447 in the second, and
  // only the second stops the ball. The detector is made once, before the loop, so the first row
  // shows that the clearing does not depend on the stop.
  for (const Cas c : {Cas{{0, 0, 0.4f}, false}, Cas{{0.2f, 0, 0.4f}, true}}) {
    SCOPED_TRACE(c.vitesse.x);
    rb.SetVelocity(c.vitesse);
    b.CarreauSurPlace(true);
    EXPECT_EQ(rb.velocity() == Vec3{}, c.arretee);
    te.Step();
    EXPECT_TRUE(te->FindAllWithTag("detecteur").empty());
  }
}

}  // namespace
}  // namespace game_test
