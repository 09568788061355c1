/*
 * Steps small physics scenes and reads the contact events each step leaves: enter, stay and exit
 * for triggers, enter for solid collisions. Two helpers turn the events about one collider into
 * strings, for one step or for a run of steps, so that tests can count them and look at the first
 * and last. The event list covers the latest step alone, which is why a run collects it after
 * every step. The scenes cover which pairs are reported, very thin triggers, and the direction of
 * the reported velocities.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "physics_fixture.h"

namespace physics_testing {
namespace {

// The step's reports about one collider, as short strings.
std::vector<std::string> Reports(const PhysicsScene& s, const PhysicsCollider& about) {
  std::vector<std::string> out;
  for (const ContactEvent& e : s.events()) {
    // The collider may stand on either side of a pair, so both are compared, by address.
    if (e.a != &about && e.b != &about) continue;
    switch (e.kind) {
      case ContactKind::TriggerEnter: out.push_back("enter"); break;
      case ContactKind::TriggerStay: out.push_back("stay"); break;
      case ContactKind::TriggerExit: out.push_back("exit"); break;
      case ContactKind::CollisionEnter: out.push_back("collide"); break;
    }
  }
  return out;
}

// Keeps the reports in step order, so the front is the first thing that happened to the collider
// and the back the last.
std::vector<std::string> ReportsOver(PhysicsScene& s, const PhysicsCollider& about, int steps) {
  std::vector<std::string> all;
  for (int i = 0; i < steps; ++i) {
    s.Step(kStep);
    for (auto& r : Reports(s, about)) all.push_back(r);
  }
  return all;
}

int Count(const std::vector<std::string>& v, const std::string& what) {
  return static_cast<int>(std::count(v.begin(), v.end(), what));
}

TEST(ContactTracker, BallCrossingATriggerEntersStaysAndLeaves) {
  PhysicsScene s;
  // Boxes take half sizes, so this one spans z from 1.5 to 2.5. The ball moves 0.04 m a step and
  // is inside for about 27 steps; the first of them reports the enter, which leaves some 26 stays.
  PhysicsCollider& zone = s.CreateCollider(Trigger(ColliderShape::Box({0.5f, 0.5f, 0.5f}), {0, 1, 2}));
  PhysicsBody& ball = AddBall(s, {0, 1, 0});
  ball.SetUseGravity(false);
  ball.SetVelocity({0, 0, 2});
  // A hundred steps carry the ball to about z = 4, so the exit falls within the run.
  std::vector<std::string> r = ReportsOver(s, zone, 100);
  ASSERT_FALSE(r.empty());
  EXPECT_EQ(r.front(), "enter");
  EXPECT_EQ(r.back(), "exit");
  EXPECT_EQ(Count(r, "enter"), 1);
  EXPECT_EQ(Count(r, "exit"), 1);
  // About 1.075 m inside at 2 m/s: some 27 steps in the volume.
  EXPECT_NEAR(Count(r, "stay"), 26, 2);
  EXPECT_GT(ball.position().z, 3);  // a trigger does not stop anything
}

TEST(ContactTracker, TriggerReportsNameTheTriggerFirst) {
  PhysicsScene s;
  PhysicsCollider& zone = s.CreateCollider(Trigger(ColliderShape::Sphere(0.3f), {0, 1, 0.5f}));
  PhysicsBody& ball = AddBall(s, {0, 1, 0});
  ball.SetUseGravity(false);
  ball.SetVelocity({0, 0, 1});
  // Asserted rather than expected, because with no event the reads of the first one below would go
  // out of range.
  ASSERT_GE(StepUntil(s, [&] { return !s.events().empty(); }, 50), 0);
  EXPECT_EQ(s.events()[0].kind, ContactKind::TriggerEnter);
  EXPECT_EQ(s.events()[0].a, &zone);
  EXPECT_EQ(s.events()[0].b, ball.solids()[0]);
}

TEST(ContactTracker, TwoTriggersRaiseNothing) {
  PhysicsScene s;
  PhysicsCollider& zone = s.CreateCollider(Trigger(ColliderShape::Box({1, 1, 1}), {0, 1, 1}));
  PhysicsBody& carrier = AddBody(s, {0, 1, 0});
  carrier.SetUseGravity(false);
  s.CreateCollider(Trigger(ColliderShape::Sphere(0.2f)), &carrier);
  // The carrier moves, so the silence comes from both sides being triggers, not from the pair
  // being at rest.
  carrier.SetVelocity({0, 0, 2});
  EXPECT_TRUE(ReportsOver(s, zone, 60).empty());
}

TEST(ContactTracker, StillTriggerOverStillGroundRaisesNothing) {
  PhysicsScene s;
  PhysicsCollider& ground = AddGround(s);
  // The box overlaps the ground from the first step, but neither of them moves.
  s.CreateCollider(Trigger(ColliderShape::Box({1, 0.2f, 1}), {0, 0, 0}));
  EXPECT_TRUE(ReportsOver(s, ground, 10).empty());
}

TEST(ContactTracker, BodysOwnTriggerSeesOthersButNotItself) {
  PhysicsScene s;
  AddGround(s);
  // The ball rests on the ground, so the sensor around its centre reaches the ground and also
  // encloses the ball's own solid.
  PhysicsBody& ball = AddBall(s, {0, kBallR, 0});
  PhysicsCollider& sensor = s.CreateCollider(Trigger(ColliderShape::Sphere(0.1f)), &ball);
  std::vector<std::string> r = ReportsOver(s, sensor, 5);
  EXPECT_EQ(Count(r, "enter"), 1);  // the ground, not the ball it rides on
  for (const ContactEvent& e : s.events())
    if (e.a == &sensor) {
      EXPECT_NE(e.b, ball.solids()[0]);
    }
}

TEST(ContactTracker, TriggerMovesWithItsBody) {
  PhysicsScene s;
  PhysicsBody& carrier = AddBody(s, {0, 1, 0});
  carrier.SetUseGravity(false);
  // The offset is in the body's frame. In 60 steps the carrier covers 2.4 m, taking the sensor
  // from z = 0.5 to 2.9, past the ball at 2.6.
  PhysicsCollider& sensor = s.CreateCollider(Trigger(ColliderShape::Sphere(0.05f), {0, 0, 0.5f}), &carrier);
  PhysicsBody& other = AddBall(s, {0, 1, 2.6f});
  other.SetUseGravity(false);
  carrier.SetVelocity({0, 0, 2});
  std::vector<std::string> r = ReportsOver(s, sensor, 60);
  ASSERT_FALSE(r.empty());
  EXPECT_EQ(r.front(), "enter");
}

TEST(ContactTracker, FastBallEntersASmallTriggerInItsPath) {
  // A carreau-sized sphere 3 mm across and a 1 mm sheet, each crossed in
  // well under a sub-step.
  struct Target {
    const char* name;
    ColliderShape shape;
  };
  // At 20 m/s the ball covers 0.4 m a step, far more than either target's thickness. The starts
  // shift where a step ends relative to the target, and the offsets run from a central hit to
  // nearly the ball's radius.
  for (const Target& target : {Target{"sphere", ColliderShape::Sphere(0.0015f)},
                               Target{"sheet", ColliderShape::Box({0.2f, 0.2f, 0.0005f})}})
    for (float offset : {0.0f, 0.015f, 0.03f, 0.037f})
      for (float start : {0.0f, 0.05f, 0.11f, 0.17f, 0.29f}) {
        PhysicsScene s;
        PhysicsCollider& thin = s.CreateCollider(Trigger(target.shape, {offset, 1, 8}));
        PhysicsBody& ball = AddBall(s, {0, 1, start});
        ball.SetUseGravity(false);
        ball.SetVelocity({0, 0, 20});
        std::vector<std::string> r = ReportsOver(s, thin, 30);
        // A crossing that begins and ends inside one step must still give exactly one enter and
        // one exit.
        EXPECT_EQ(Count(r, "enter"), 1) << target.name << " offset " << offset << " start " << start;
        EXPECT_EQ(Count(r, "exit"), 1) << target.name << " offset " << offset << " start " << start;
      }
}

TEST(ContactTracker, CollisionEnterCarriesTheRelativeVelocity) {
  PhysicsScene s;
  PhysicsCollider& ground = AddGround(s);
  PhysicsBody& ball = AddBall(s, {0, 0.5f, 0});
  ball.SetVelocity({1, -3, 0});
  ball.SetUseGravity(false);
  ASSERT_GE(StepUntil(s, [&] { return !s.events().empty(); }, 50), 0);
  const ContactEvent& e = s.events()[0];
  EXPECT_EQ(e.kind, ContactKind::CollisionEnter);
  // Either collider may come first in a collision. The relative velocity is a's minus b's and the
  // normal points from b to a, so both are negated when the ground is a.
  Vec3 rel = e.a == &ground ? -e.relativeVelocity : e.relativeVelocity;  // ball minus ground
  EXPECT_NEAR(rel.x, 1, 1e-3f);
  EXPECT_NEAR(rel.y, -3, 1e-3f);
  Vec3 normalTowardBall = e.a == &ground ? -e.normal : e.normal;
  EXPECT_NEAR(normalTowardBall.y, 1, 1e-3f);
  EXPECT_NEAR(e.point.y, 0, 0.01f);
  // Resting on the ground afterwards is one contact, not a new one per step.
  EXPECT_EQ(Count(ReportsOver(s, ground, 50), "collide"), 0);
}

TEST(ContactTracker, BallsMeetingHeadOnReportTheirClosingSpeed) {
  PhysicsScene s;
  PhysicsBody& a = AddBall(s, {0, 1, 0});
  PhysicsBody& b = AddBall(s, {0, 1, 3});
  a.SetUseGravity(false);
  b.SetUseGravity(false);
  a.SetVelocity({0, 0, 9});
  b.SetVelocity({0, 0, -6});
  ASSERT_GE(StepUntil(s, [&] { return !s.events().empty(); }, 50), 0);
  const ContactEvent& e = s.events()[0];
  // Taken as a minus b, the speeds are 9 - (-6) = 15; the sign flips if the event names the balls
  // the other way round.
  float closing = e.a == a.solids()[0] ? e.relativeVelocity.z : -e.relativeVelocity.z;
  EXPECT_NEAR(closing, 15, 1e-3f);
}

TEST(ContactTracker, LayersThatDoNotCollideNeitherTouchNorTrigger) {
  PhysicsScene s;
  // The ground and the zone are on layer 10 and the ball on 13. Falling for 0.6 s takes the ball
  // about 1.8 m down, through both.
  s.SetLayersCollide(13, 10, false);
  PhysicsCollider& ground = AddGround(s, {}, 10);
  PhysicsCollider& zone = s.CreateCollider(Trigger(ColliderShape::Box({1, 0.3f, 1}), {0, 0.5f, 0}, 10));
  PhysicsBody& ball = AddBody(s, {0, 1, 0}, {}, 1, 13);
  s.CreateCollider(Solid(ColliderShape::Sphere(kBallR)), &ball);
  std::vector<std::string> r = ReportsOver(s, zone, 30);
  EXPECT_TRUE(r.empty());
  EXPECT_LT(ball.position().y, -0.5f);  // fell through the ground
  EXPECT_TRUE(Reports(s, ground).empty());
}

TEST(ContactTracker, DestroyedColliderLeavesWithoutAnExit) {
  PhysicsScene s;
  PhysicsCollider& zone = s.CreateCollider(Trigger(ColliderShape::Box({1, 1, 1}), {0, 1, 0}));
  PhysicsBody& ball = AddBall(s, {0, 1, 0});
  ball.SetUseGravity(false);
  s.Step(kStep);
  // Makes sure the pair was in contact before the body goes; otherwise the missing exit would
  // prove nothing.
  ASSERT_EQ(Reports(s, zone), std::vector<std::string>{"enter"});
  s.DestroyBody(ball);
  // Destroying the body takes its collider along and the pair is dropped silently, so code that
  // matches enters with exits cannot count on an exit here.
  s.Step(kStep);
  EXPECT_TRUE(s.events().empty());
}

}  // namespace
}  // namespace physics_testing
