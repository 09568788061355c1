#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/physics_fixture.h"
#include "field/materiaux_terrain.h"
#include "play/physique_boules.h"
#include "play/modele_lancer.h"

// The game's ball and jack values, thrown by the game's formulas on the
// court's ground, land where the reticle shows.
namespace physics_testing {
namespace {

using game::MateriauxTerrain;
using game::ModeleLancer;
using PB = game::PhysiqueBoules;

// A ball held 1 m above flat ground, turned by look-at toward a mark on
// the ground h ahead, thrown by an impulse in its own axes.
struct Throw {
  PhysicsScene scene;
  PhysicsCollider& ground;
  PhysicsBody& ball;
  float d;

  explicit Throw(float h)
      : ground(AddGround(scene, MateriauxTerrain::kSol)),
        ball(AddBall(scene, {0, 1, 0}, PB::kRayonBoule, PB::kMatBoule, PB::kMasseBoule)) {
    const Vec3 start{0, 1, 0}, mark{0, 0, h};
    ball.SetPose(start, Quat::LookRotation(mark - start));
    d = (mark - start).Length();
  }
  void Release(Vec3 impulse) { ball.AddForce(impulse, ForceMode::Impulse, Space::Self); }
  bool Touched(const PhysicsCollider& other) const {
    for (const ContactEvent& e : scene.events())
      if (e.kind == ContactKind::CollisionEnter && (e.a == ball.solids()[0] || e.b == ball.solids()[0]) &&
          (e.a == &other || e.b == &other))
        return true;
    return false;
  }
};

TEST(BallCalibration, LookingDownAtTheMarkTiltsTheOwnUpAxisTowardIt) {
  // Looking down at a mark ahead, right = up x forward is +x, so the own up
  // axis leans toward the mark: the throw formulas rely on it.
  Quat q = Quat::LookRotation(Vec3{0, -1, 4});
  Vec3 up = q * Vec3::Up();
  EXPECT_GT(up.z, 0.2f);
  EXPECT_GT(up.y, 0.9f);
  EXPECT_NEAR((q * Vec3::Right()).x, 1, 1e-5f);
}

TEST(BallCalibration, PointedBallLandsJustPastTheMark) {
  for (float h = 4; h <= 10.001f; h += 0.5f) {
    Throw t(h);
    t.Release(ModeleLancer::ImpulsionPointe(t.d, 0, ModeleLancer::AllongePointe(t.d)));
    ASSERT_GE(StepUntil(t.scene, [&] { return t.Touched(t.ground); }, 200), 0) << "h " << h;
    const float past = t.ball.position().z - h;
    // The ball still covers the mark where it lands.
    EXPECT_GE(past, -PB::kRayonBoule) << "h " << h;
    EXPECT_LE(past, 0.6f) << "h " << h;
    EXPECT_NEAR(t.ball.position().x, 0, 1e-4f);
  }
}

TEST(BallCalibration, ShotIsLowEnoughAtTheMarkToHitABallThere) {
  for (float h = 4; h <= 10.001f; h += 0.5f) {
    auto release = [](Throw& t) {
      const float c = ModeleLancer::LeveeTir(t.d);
      t.Release(ModeleLancer::ImpulsionTir(t.d, 0, c, c));
    };
    Throw open(h);
    release(open);
    Vec3 before = open.ball.position();
    ASSERT_GE(StepUntil(open.scene, [&] {
                if (open.ball.position().z >= h) return true;
                before = open.ball.position();
                return false;
              }, 100), 0) << "h " << h;
    Vec3 after = open.ball.position();
    float y = before.y + (after.y - before.y) * (h - before.z) / (after.z - before.z);
    EXPECT_LT(y, 0.1f) << "h " << h;

    Throw aimed(h);
    PhysicsBody& resting = AddBall(aimed.scene, {0, PB::kRayonBoule, h}, PB::kRayonBoule, PB::kMatBoule, PB::kMasseBoule);
    release(aimed);
    EXPECT_GE(StepUntil(aimed.scene, [&] { return aimed.Touched(*resting.solids()[0]); }, 100), 0) << "h " << h;
  }
}

TEST(BallCalibration, JackSlidesToRestNearTheAim) {
  // The jack's own throw: from the drop point, at a mark on the court.
  for (float h = 3; h <= 8.001f; h += 0.5f) {
    PhysicsScene s;
    AddGround(s, MateriauxTerrain::kSol);
    const Vec3 start{0, 1, -1.83f}, mark{0, 0.125f, -1.83f + h};
    PhysicsBody& jack = AddBall(s, start, PB::kRayonBouchon, PB::kMatBouchon, PB::kMasseLancerBouchon);
    jack.SetPose(start, Quat::LookRotation(mark - start));
    jack.SetAngularDrag(50);
    const float d = (mark - start).Length();
    jack.AddForce(ModeleLancer::ImpulsionBouchon(d), ForceMode::Impulse, Space::Self);
    ASSERT_GE(StepUntil(s, [&] { return jack.IsSleeping(); }, 500), 0) << "h " << h;
    EXPECT_NEAR(jack.position().z, mark.z, 1.0f) << "h " << h;
  }
}

}  // namespace
}  // namespace physics_testing
