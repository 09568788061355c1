/*
 * Drives PhysicsScene directly, without engine objects, through resting, sleeping, waking, fast
 * hits, repeatability and removal. The tests build a small world with the fixture, set velocities
 * or impulses, advance in fixed steps and then read positions and sleep state. The expected
 * numbers follow from speed times time and from the sizes of the shapes.
 */
#include <gtest/gtest.h>

#include <vector>

#include "physics_fixture.h"

namespace physics_testing {
namespace {

TEST(PhysicsScene, DroppedSphereRestsAndSleepsOnABox) {
  PhysicsScene s;
  s.CreateCollider(Solid(ColliderShape::Box({0.5f, 0.25f, 0.5f}), {0, 0.25f, 0}));
  PhysicsBody& ball = AddBall(s, {0.1f, 1.5f, -0.05f});
  // 0.5 s of fall, then a short settle and the sleep delay.
  int steps = StepUntil(s, [&] { return ball.IsSleeping(); }, 75);
  ASSERT_GE(steps, 0) << "still awake after 1.5 s";
  // The box has a half height of 0.25 around y = 0.25, so its top is at 0.5 and the ball's centre
  // rests one radius above.
  EXPECT_NEAR(ball.position().y, 0.5f + kBallR, 2e-3f);
  EXPECT_NEAR(ball.position().x, 0.1f, 1e-3f);
  EXPECT_EQ(ball.velocity(), Vec3{});
}

TEST(PhysicsScene, SlowlyRollingBallIsNotPutToSleep) {
  PhysicsScene s;
  AddGround(s);
  PhysicsBody& ball = AddBall(s, {0, kBallR, 0});
  const float v = 0.05f;
  ball.SetVelocity({0, 0, v});
  // At v / r = 0.05 / 0.0375, about 1.33 rad/s, the point touching the ground stands still, so
  // sliding friction has nothing to brake.
  ball.SetAngularVelocity({v / kBallR, 0, 0});  // rolling, not sliding
  for (int i = 0; i < 250; ++i) {
    s.Step(kStep);
    ASSERT_FALSE(ball.IsSleeping()) << "asleep after " << (i + 1) * kStep << " s";
  }
  // 250 steps are 5 s, so the ball should have rolled 0.25 m.
  EXPECT_NEAR(ball.position().z, 5 * v, 0.02f);
}

TEST(PhysicsScene, SleepingBodyWakesOnImpulse) {
  PhysicsScene s;
  AddGround(s);
  PhysicsBody& ball = AddBall(s, {0, kBallR, 0});
  ball.Sleep();
  ASSERT_TRUE(ball.IsSleeping());
  // An impulse of 1 on mass 1 gives 1 m/s, which is 0.02 m in the single step below.
  ball.AddForce({0, 0, 1}, ForceMode::Impulse);
  EXPECT_FALSE(ball.IsSleeping());
  s.Step(kStep);
  EXPECT_GT(ball.position().z, 0.01f);
}

TEST(PhysicsScene, SleepingBodyWakesOnContact) {
  PhysicsScene s;
  AddGround(s);
  PhysicsBody& target = AddBall(s, {0, kBallR, 2});
  // The target must be asleep before the other ball is added; otherwise the wait for it to wake
  // would succeed at once and prove nothing.
  ASSERT_GE(StepUntil(s, [&] { return target.IsSleeping(); }, 100), 0);
  PhysicsBody& thrown = AddBall(s, {0, kBallR, 0});
  thrown.SetVelocity({0, 0, 8});
  // At 8 m/s the gap of about 1.93 m takes some 12 steps, well inside the limit.
  ASSERT_GE(StepUntil(s, [&] { return !target.IsSleeping(); }, 50), 0);
  StepFor(s, 0.3f);
  EXPECT_GT(target.position().z, 2.05f);
}

TEST(PhysicsScene, FastBallNeverPassesThroughARestingBall) {
  // 20 m/s covers 0.4 m per step, more than five ball widths.
  int cases = 0;
  // Two balls touch while their centres are less than 0.075 apart sideways, so 0.074 is the barest
  // graze. The start values shift where within a 0.4 m step the shot meets the target.
  for (float offset : {0.0f, 0.02f, 0.04f, 0.06f, 0.07f, 0.074f})
    for (float start : {0.0f, 0.07f, 0.13f, 0.21f, 0.33f}) {
      PhysicsScene s;
      AddGround(s);
      PhysicsBody& target = AddBall(s, {offset, kBallR, 8});
      PhysicsBody& shot = AddBall(s, {0, kBallR, start});
      shot.SetUseGravity(false);
      shot.SetVelocity({0, 0, 20});
      StepFor(s, 0.6f);
      EXPECT_GT(target.position().z, 8.02f) << "offset " << offset << " start " << start;
      ++cases;
    }
  EXPECT_EQ(cases, 30);
}

// A shot into a pack of resting balls: the same world built twice ends the
// same to the last bit.
std::vector<Vec3> ThrowIntoPack() {
  PhysicsScene s;
  AddGround(s);
  std::vector<PhysicsBody*> balls;
  // Three columns 0.09 apart and two rows 0.1 apart, wider than the 0.075 ball width so that no
  // balls overlap. The integer division picks the row: ball 4 is at x = 0, z = 6.1.
  for (int i = 0; i < 6; ++i)
    balls.push_back(&AddBall(s, {0.09f * static_cast<float>(i % 3) - 0.09f, kBallR, 6 + 0.1f * (i / 3)}));
  for (PhysicsBody* b : balls) b->SetDrag(1);
  PhysicsBody& shot = AddBall(s, {0.01f, 1, 0}, kBallR);
  shot.SetPose({0.01f, 1, 0}, Quat::LookRotation({0, -0.15f, 1}));
  // Space::Self turns the impulse by the pose set just before, so SetPose has to come first.
  shot.AddForce({0, 2, 13}, ForceMode::Impulse, Space::Self);
  shot.SetDrag(1);
  StepFor(s, 3);
  std::vector<Vec3> out;
  for (PhysicsBody* b : balls) out.push_back(b->position());
  out.push_back(shot.position());
  return out;
}

TEST(PhysicsScene, SameThrowEndsAtTheSamePlaces) {
  std::vector<Vec3> a = ThrowIntoPack();
  std::vector<Vec3> b = ThrowIntoPack();
  ASSERT_EQ(a.size(), b.size());
  // Exact equality is intended; a tolerance would hide a dependence on anything but the inputs.
  for (std::size_t i = 0; i < a.size(); ++i) EXPECT_EQ(a[i], b[i]) << "ball " << i;
  // Two shots that both missed would also agree, so this shows that there was something to
  // compare.
  EXPECT_NE(a[0], (Vec3{-0.09f, kBallR, 6}));  // the pack was hit
}

TEST(PhysicsScene, DestroyedBodyLeavesTheWorld) {
  PhysicsScene s;
  AddGround(s);
  PhysicsBody& wall = AddBody(s, {0, 0.5f, 1});
  s.CreateCollider(Solid(ColliderShape::Box({1, 0.5f, 0.1f})), &wall);
  wall.SetUseGravity(false);
  // The wall goes before any step is run. The ball would reach its near face at z = 0.9 in under
  // 0.3 s.
  s.DestroyBody(wall);
  PhysicsBody& ball = AddBall(s, {0, 0.5f, 0});
  ball.SetUseGravity(false);
  ball.SetVelocity({0, 0, 3});
  StepFor(s, 1);
  EXPECT_GT(ball.position().z, 1.5f);
}

}  // namespace
}  // namespace physics_testing
