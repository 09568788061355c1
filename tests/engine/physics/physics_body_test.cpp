/*
 * Checks how a body's velocity answers to drag, forces, impulses, the spin limit, inertia, gravity
 * and the kinematic switch, by comparing it with values worked out by formula. Many tests use a
 * single ball with gravity off, so that one law at a time changes its motion. Forces and drag show
 * after a step, while an impulse is read back at once.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "physics_fixture.h"

namespace physics_testing {
namespace {

// A ball floating free: only our own laws act on it.
struct FreeBall {
  // Must stay declared before the ball: members are initialised in declaration order, and the ball
  // is created in this scene.
  PhysicsScene scene;
  PhysicsBody& ball;
  FreeBall() : ball(AddBall(scene, {0, 5, 0})) { ball.SetUseGravity(false); }
};

TEST(PhysicsBody, DragFollowsTheLawStepByStep) {
  struct Case {
    float drag;
    int steps;
  };
  // Each 0.02 s step multiplies the speed by 1 - drag * 0.02, or 0.946 for a drag of 2.7. A drag
  // of 50 gives 0 and 80 would give -0.6, which is held at 0 so that the ball stops instead of
  // turning back.
  for (Case c : {Case{2.7f, 1}, Case{2.7f, 10}, Case{2.7f, 50}, Case{0.75f, 25}, Case{50, 1}, Case{80, 3}}) {
    FreeBall f;
    f.ball.SetDrag(c.drag);
    f.ball.SetVelocity({0, 0, 5});
    for (int i = 0; i < c.steps; ++i) f.scene.Step(kStep);
    float expected = 5 * std::pow(std::max(0.0f, 1 - c.drag * kStep), static_cast<float>(c.steps));
    EXPECT_NEAR(f.ball.velocity().z, expected, 1e-4f) << "drag " << c.drag << " after " << c.steps;
  }
}

TEST(PhysicsBody, AngularDragFollowsTheSameLaw) {
  FreeBall f;
  f.ball.SetAngularDrag(10);
  f.ball.SetAngularVelocity({0, 2, 0});
  for (int i = 0; i < 5; ++i) f.scene.Step(kStep);
  // The factor is 1 - 10 * 0.02 = 0.8 a step.
  EXPECT_NEAR(f.ball.angularVelocity().y, 2 * std::pow(0.8f, 5.0f), 1e-4f);
}

TEST(PhysicsBody, OwnAxesImpulseGoesAlongTheLookAtFacing) {
  for (Vec3 target : {Vec3{0, 0, 8}, Vec3{3, -1, 4}, Vec3{-2, 0, -5}, Vec3{0.5f, -1, 9.7f}}) {
    PhysicsScene s;
    const Vec3 start{0, 1, 0};
    PhysicsBody& b = AddBody(s, start, Quat::LookRotation(target - start), 2.0f);
    s.CreateCollider(Solid(ColliderShape::Sphere(kBallR)), &b);
    b.SetUseGravity(false);
    // An impulse of 6 on a mass of 2 gives 3 m/s along the body's own z axis, which LookRotation
    // has pointed at the target.
    b.AddForce({0, 0, 6}, ForceMode::Impulse, Space::Self);
    Vec3 facing = (target - start).Normalized();
    Vec3 v = b.velocity();
    EXPECT_NEAR(v.x, 3 * facing.x, 1e-4f);
    EXPECT_NEAR(v.y, 3 * facing.y, 1e-4f);
    EXPECT_NEAR(v.z, 3 * facing.z, 1e-4f);
  }
}

TEST(PhysicsBody, WorldImpulseIgnoresTheBodysTurn) {
  FreeBall f;
  // After this turn the body's own z axis lies along the world's x axis, so an impulse wrongly
  // taken in its own axes would show up in x.
  f.ball.SetPose(f.ball.position(), Quat::Euler(0, 90, 0));
  f.ball.AddForce({0, 0, 2}, ForceMode::Impulse);
  EXPECT_NEAR(f.ball.velocity().z, 2, 1e-5f);
  EXPECT_NEAR(f.ball.velocity().x, 0, 1e-5f);
}

TEST(PhysicsBody, ForceActsForOneStepOnly) {
  FreeBall f;
  f.ball.SetMass(2);
  f.ball.AddForce({100, 0, 0});
  f.scene.Step(kStep);
  EXPECT_NEAR(f.ball.velocity().x, 100 * kStep / 2, 1e-4f);
  // The first step gave 100 * 0.02 / 2 = 1 m/s. The force is spent after it, so this step must add
  // nothing.
  f.scene.Step(kStep);
  EXPECT_NEAR(f.ball.velocity().x, 100 * kStep / 2, 1e-4f);
}

TEST(PhysicsBody, ImpulseChangesVelocityByImpulseOverMass) {
  FreeBall f;
  f.ball.SetMass(0.5f);
  f.ball.AddForce({0, 1, 0}, ForceMode::Impulse);
  EXPECT_NEAR(f.ball.velocity().y, 2, 1e-5f);
}

TEST(PhysicsBody, AngularVelocityIsCappedAtTheMaximum) {
  FreeBall f;
  EXPECT_FLOAT_EQ(f.ball.maxAngularVelocity(), 7);
  f.ball.SetAngularVelocity({0, 0, 50});
  f.scene.Step(kStep);
  EXPECT_NEAR(f.ball.angularVelocity().Length(), 7, 1e-3f);
  f.ball.SetMaxAngularVelocity(100);
  // Raising the limit does not bring back the spin already cut, so it is set again.
  f.ball.SetAngularVelocity({0, 0, 50});
  f.scene.Step(kStep);
  EXPECT_NEAR(f.ball.angularVelocity().Length(), 50, 0.5f);
}

TEST(PhysicsBody, InertiaScaleSetsHowMuchSpeedASlidingBallKeepsOnceItRolls) {
  // Friction slows a sliding ball until it rolls: a solid ball keeps 1 / (1 + 0.4)
  // of its speed, one whose inertia is k times a solid's 1 / (1 + 0.4 k).
  for (const float k : {1.0f, 1.5f, 5.0f / 3.0f}) {
    PhysicsScene s;
    AddGround(s);
    PhysicsBody& ball = AddBall(s, {0, kBallR, 0});
    // Rolling at about 1.4 m/s takes a ball this small some 38 radians a second, far above the
    // default limit of 7.
    ball.SetMaxAngularVelocity(1000);
    ball.SetAngularDrag(0);
    ball.SetInertiaScale(k);
    EXPECT_FLOAT_EQ(ball.inertiaScale(), k);
    ball.SetVelocity({2, 0, 0});
    StepFor(s, 1);
    // A solid ball, k = 1, keeps 2 / 1.4 = 1.43 m/s; k = 5/3 leaves 1.2.
    EXPECT_NEAR(ball.velocity().x, 2 / (1 + 0.4f * k), 0.02f) << k;
    // Rolling towards +x means turning about -z, with the surface moving as fast as the centre.
    EXPECT_NEAR(ball.angularVelocity().z * kBallR, -ball.velocity().x, 0.02f) << k << ": rolling";
  }
}

TEST(PhysicsBody, GravityCanBeTurnedOff) {
  PhysicsScene s;
  PhysicsBody& held = AddBall(s, {0, 1, 0});
  PhysicsBody& falling = AddBall(s, {1, 1, 0});
  held.SetUseGravity(false);
  StepFor(s, 0.5f);
  EXPECT_FLOAT_EQ(held.position().y, 1);
  EXPECT_NEAR(falling.velocity().y, -9.81f * 0.5f, 0.01f);
}

TEST(PhysicsBody, KinematicBodyStaysPutButStillPushes) {
  PhysicsScene s;
  PhysicsBody& wall = AddBody(s, {0, 1, 1});
  s.CreateCollider(Solid(ColliderShape::Box({1, 1, 0.1f})), &wall);
  wall.SetKinematic(true);
  // The impulse comes after the switch to kinematic and must leave the wall where it is.
  wall.AddForce({0, 0, 100}, ForceMode::Impulse);
  PhysicsBody& ball = AddBall(s, {0, 1, 0});
  ball.SetUseGravity(false);
  ball.SetVelocity({0, 0, 3});
  StepFor(s, 1);
  EXPECT_FLOAT_EQ(wall.position().z, 1);
  // Unhindered, the ball would reach z = 3; the wall's near face is at 0.9.
  EXPECT_LT(ball.position().z, 1 - 0.1f);
}

}  // namespace
}  // namespace physics_testing
