/*
 * Checks how the friction and bounciness of two touching surfaces combine, by measuring motion
 * instead of reading a coefficient back. One table of rule pairs drives two tests, which build a
 * new scene per row and work out the coefficient from a change of velocity. A third test gives
 * static and dynamic friction different values and pushes a box steadily, to see whether it stays
 * put or slides.
 */
#include <gtest/gtest.h>

#include "physics_fixture.h"

namespace physics_testing {
namespace {

using C = PhysicsCombine;

// One rule is set for both friction and bounce, so a single table row can serve both tests.
PhysicsMaterial Surface(float friction, float bounce, C rule) {
  PhysicsMaterial m;
  m.dynamicFriction = friction;
  m.staticFriction = friction + 0.3f;  // never what a sliding contact uses
  m.bounciness = bounce;
  m.frictionCombine = rule;
  m.bounceCombine = rule;
  return m;
}

struct Pair {
  C a, b;
  float friction, bounce;  // expected for a = (0.2, 0.3) against b = (0.8, 0.6)
};

// When the rules differ, the later one in the order Average, Minimum, Multiply, Maximum wins,
// whichever side has it. Minimum against Multiply therefore multiplies: 0.2 * 0.8 = 0.16 and 0.3 *
// 0.6 = 0.18.
const Pair kPairs[] = {
    {C::Average, C::Average, 0.5f, 0.45f},  {C::Average, C::Minimum, 0.2f, 0.3f},
    {C::Minimum, C::Average, 0.2f, 0.3f},   {C::Minimum, C::Multiply, 0.16f, 0.18f},
    {C::Multiply, C::Average, 0.16f, 0.18f}, {C::Multiply, C::Maximum, 0.8f, 0.6f},
    {C::Average, C::Maximum, 0.8f, 0.6f},   {C::Maximum, C::Minimum, 0.8f, 0.6f},
    {C::Minimum, C::Minimum, 0.2f, 0.3f},   {C::Maximum, C::Maximum, 0.8f, 0.6f},
};

TEST(PhysicsMaterial, SlidingBoxSlowsByTheCombinedFriction) {
  for (const Pair& p : kPairs) {
    PhysicsScene s;
    AddGround(s, Surface(0.8f, 0.6f, p.b));
    PhysicsBody& box = AddBody(s, {0, 0.1f, 0});
    s.CreateCollider(Solid(ColliderShape::Box({0.1f, 0.1f, 0.1f}), {}, Surface(0.2f, 0.3f, p.a)), &box);
    StepFor(s, 0.1f);  // settle
    box.SetVelocity({3, 0, 0});
    StepFor(s, 0.2f);
    // Friction slows the box by mu * g, whatever its mass. The box must still be sliding at the
    // end for this to hold: even mu = 0.8 takes only about 1.57 of the 3 m/s.
    float mu = (3 - box.velocity().x) / (9.81f * 0.2f);
    EXPECT_NEAR(mu, p.friction, 0.02f) << static_cast<int>(p.a) << "/" << static_cast<int>(p.b);
  }
}

TEST(PhysicsMaterial, BallBouncesByTheCombinedBounciness) {
  for (const Pair& p : kPairs) {
    PhysicsScene s;
    AddGround(s, Surface(0.8f, 0.6f, p.b));
    PhysicsBody& ball = AddBall(s, {0, 0.3f, 0}, kBallR, Surface(0.2f, 0.3f, p.a));
    // Without gravity the rebound speed stays constant, so it can be read at any time after the
    // hit.
    ball.SetUseGravity(false);
    ball.SetVelocity({0, -4, 0});
    StepFor(s, 0.2f);
    EXPECT_NEAR(ball.velocity().y / 4, p.bounce, 0.01f) << static_cast<int>(p.a) << "/" << static_cast<int>(p.b);
  }
}

TEST(PhysicsMaterial, StaticFrictionHoldsUntilTheSurfacesSlide) {
  struct Case {
    float staticFriction;
    bool holds;
  };
  for (Case c : {Case{0.8f, true}, Case{0.3f, false}}) {
    PhysicsMaterial m;
    m.staticFriction = c.staticFriction;
    m.dynamicFriction = 0.2f;
    PhysicsScene s;
    AddGround(s, m);
    PhysicsBody& box = AddBody(s, {0, 0.1f, 0});
    s.CreateCollider(Solid(ColliderShape::Box({0.1f, 0.1f, 0.1f}), {}, m), &box);
    StepFor(s, 0.1f);
    // 25 steps are 0.5 s, in which the sliding box should reach about 0.3 * 9.81 * 0.5 = 1.47 m/s.
    for (int i = 0; i < 25; ++i) {
      // The box has mass 1, so holding it takes a static coefficient of at least 0.5: 0.8 is
      // enough, 0.3 is not.
      box.AddForce({0.5f * 9.81f, 0, 0});  // half the weight, every step
      s.Step(kStep);
    }
    if (c.holds) EXPECT_NEAR(box.position().x, 0, 0.002f);
    // Sliding, it speeds up by (0.5 - 0.2) g.
    else EXPECT_NEAR(box.velocity().x, 0.3f * 9.81f * 0.5f, 0.1f);
  }
}

}  // namespace
}  // namespace physics_testing
