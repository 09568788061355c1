/*
 * Checks ray casts against a PhysicsScene: what is hit, how far away, and what the layer mask and
 * the trigger flag leave out. Most scenes are never stepped, so colliders must be found as soon as
 * they are created. Shapes are placed so that the expected distance follows from simple sums, and
 * where several colliders lie on one line the nearest one allowed must win. The last test also
 * reads the texture coordinate that a mesh hit reports.
 */
#include <gtest/gtest.h>

#include <memory>

#include "physics_fixture.h"

namespace physics_testing {
namespace {

// Mask with just this layer set. The layer must be from 0 to 31, as a wider shift is undefined.
constexpr std::uint32_t Bit(int layer) { return 1u << layer; }

TEST(Raycast, ReportsPointNormalDistanceAndLayer) {
  PhysicsScene s;
  PhysicsCollider& wall = s.CreateCollider(Solid(ColliderShape::Box({1, 1, 0.1f}), {0, 1, 5}, {}, 11));
  RayResult hit;
  // The wall's half thickness of 0.1 puts its front face at 5 - 0.1 = 4.9.
  ASSERT_TRUE(s.Raycast({0.3f, 1.2f, 0}, {0, 0, 1}, 15, kAllLayers, true, hit));
  EXPECT_EQ(hit.collider, &wall);
  EXPECT_EQ(hit.collider->layer(), 11);
  EXPECT_NEAR(hit.distance, 4.9f, 1e-3f);
  EXPECT_NEAR(hit.point.z, 4.9f, 1e-3f);
  EXPECT_NEAR(hit.point.x, 0.3f, 1e-4f);
  EXPECT_NEAR(hit.normal.z, -1, 1e-4f);
  // A limit of 4.8 ends the same ray just short of the face at 4.9.
  EXPECT_FALSE(s.Raycast({0.3f, 1.2f, 0}, {0, 0, 1}, 4.8f, kAllLayers, true, hit));
}

TEST(Raycast, HitsSpheresWhereTheyAre) {
  PhysicsScene s;
  PhysicsBody& ball = AddBall(s, {0.01f, 0.1f, 3});
  RayResult hit;
  ASSERT_TRUE(s.Raycast({0, 0.1f, 0}, {0, 0, 1}, 10, kAllLayers, true, hit));
  EXPECT_EQ(hit.collider, ball.solids()[0]);
  // The ray passes 0.01 beside the centre, so it enters the ball slightly later than one radius
  // before it: 3 - 0.0361 = 2.9639.
  float expected = 3 - std::sqrt(kBallR * kBallR - 0.01f * 0.01f);
  EXPECT_NEAR(hit.distance, expected, 2e-4f);
  // After a step the ray finds the ball where it moved to.
  ball.SetUseGravity(false);
  ball.SetVelocity({0, 0, 5});
  s.Step(kStep);
  ASSERT_TRUE(s.Raycast({0, 0.1f, 0}, {0, 0, 1}, 10, kAllLayers, true, hit));
  // One step at 5 m/s moves the ball 0.1 m further away.
  EXPECT_NEAR(hit.distance, expected + 0.1f, 2e-4f);
}

TEST(Raycast, LayerMaskChoosesWhatTheRaySees) {
  PhysicsScene s;
  s.CreateCollider(Solid(ColliderShape::Sphere(0.2f), {0, 0, 2}, {}, 13));
  PhysicsCollider& far = s.CreateCollider(Solid(ColliderShape::Box({1, 1, 0.1f}), {0, 0, 6}, {}, 10));
  RayResult hit;
  ASSERT_TRUE(s.Raycast({}, {0, 0, 1}, 15, kAllLayers, true, hit));
  EXPECT_EQ(hit.collider->layer(), 13);
  // With layer 13 masked out, the ray must go on to the box behind the sphere instead of stopping
  // there.
  ASSERT_TRUE(s.Raycast({}, {0, 0, 1}, 15, ~Bit(13), true, hit));
  EXPECT_EQ(hit.collider, &far);
  EXPECT_FALSE(s.Raycast({}, {0, 0, 1}, 15, Bit(13), true, hit) && hit.collider == &far);
  // Neither collider is on layer 4, so there is nothing to report.
  EXPECT_FALSE(s.Raycast({}, {0, 0, 1}, 15, Bit(4), true, hit));
}

TEST(Raycast, TriggersCountOnlyWhenAskedFor) {
  PhysicsScene s;
  PhysicsCollider& zone = s.CreateCollider(Trigger(ColliderShape::Box({1, 1, 0.5f}), {0, 0, 2}));
  PhysicsCollider& wall = s.CreateCollider(Solid(ColliderShape::Box({1, 1, 0.1f}), {0, 0, 6}));
  RayResult hit;
  ASSERT_TRUE(s.Raycast({}, {0, 0, 1}, 15, kAllLayers, true, hit));
  EXPECT_EQ(hit.collider, &zone);
  EXPECT_NEAR(hit.distance, 1.5f, 1e-3f);
  // With the flag off, the zone is passed over and the solid wall behind it is the hit.
  ASSERT_TRUE(s.Raycast({}, {0, 0, 1}, 15, kAllLayers, false, hit));
  EXPECT_EQ(hit.collider, &wall);
}

TEST(Raycast, RayStartingInsideAColliderDoesNotSeeIt) {
  struct Case {
    const char* name;
    ColliderShape shape;
  };
  for (const Case& c : {Case{"sphere", ColliderShape::Sphere(0.5f)}, Case{"box", ColliderShape::Box({0.5f, 0.5f, 0.5f})},
                        Case{"capsule", ColliderShape::Capsule(0.3f, 1.5f, 2)}}) {
    PhysicsScene s;
    // The shift of 0.1 keeps the ray's origin inside all three shapes but away from their centre.
    PhysicsCollider& around = s.CreateCollider(Solid(c.shape, {0, 0, 0.1f}));
    PhysicsCollider& ahead = s.CreateCollider(Solid(ColliderShape::Sphere(0.2f), {0, 0, 4}));
    RayResult hit;
    ASSERT_TRUE(s.Raycast({}, {0, 0, 1}, 15, kAllLayers, true, hit)) << c.name;
    EXPECT_EQ(hit.collider, &ahead) << c.name;
    // From outside, the same collider is the first hit.
    ASSERT_TRUE(s.Raycast({0, 0, -3}, {0, 0, 1}, 15, kAllLayers, true, hit)) << c.name;
    EXPECT_EQ(hit.collider, &around) << c.name;
  }
}

TEST(Raycast, RayFromABallsCentreFindsTheBallAhead) {
  PhysicsScene s;
  AddGround(s);
  PhysicsBody& jack = AddBall(s, {0, 0.02f, 5}, 0.02f);
  PhysicsBody& front = AddBall(s, {0, kBallR, 3});
  RayResult hit;
  // The ray starts inside the jack, which must not count as a hit. It passes 0.0175 below the
  // other ball's centre, well within its radius of 0.0375.
  ASSERT_TRUE(s.Raycast(jack.position(), {0, 0, -1}, kInfiniteDistance, kAllLayers, true, hit));
  EXPECT_EQ(hit.collider, front.solids()[0]);
}

TEST(Raycast, CompoundBodyReportsThePartThatWasHit) {
  PhysicsScene s;
  PhysicsBody& body = AddBody(s, {0, 0, 3});
  body.SetUseGravity(false);
  // Both parts are placed relative to the body at z = 3 and have layers of their own.
  PhysicsCollider& left = s.CreateCollider(Solid(ColliderShape::Sphere(0.2f), {-1, 0, 0}, {}, 3), &body);
  PhysicsCollider& right = s.CreateCollider(Solid(ColliderShape::Box({0.2f, 0.2f, 0.2f}), {1, 0, 0}, {}, 4), &body);
  RayResult hit;
  ASSERT_TRUE(s.Raycast({1, 0, 0}, {0, 0, 1}, 15, kAllLayers, true, hit));
  EXPECT_EQ(hit.collider, &right);
  EXPECT_NEAR(hit.distance, 2.8f, 1e-3f);
  ASSERT_TRUE(s.Raycast({-1, 0, 0}, {0, 0, 1}, 15, kAllLayers, true, hit));
  EXPECT_EQ(hit.collider, &left);
  // The left part is on layer 3, so a mask for layer 4 misses it even though the same body has a
  // part on that layer.
  EXPECT_FALSE(s.Raycast({-1, 0, 0}, {0, 0, 1}, 15, Bit(4), true, hit));
}

TEST(Raycast, MeshHitGivesTheTextureCoordinate) {
  // A 2 x 2 quad in its own units, scaled to 4 x 4 and lying 0.5 below y = 0.
  auto quad = std::make_shared<CollisionMesh>();
  quad->vertices = {{-1, 0, -1}, {1, 0, -1}, {1, 0, 1}, {-1, 0, 1}};
  // One coordinate per vertex, in the same order. The indices then form two triangles that share
  // the diagonal from vertex 0 to vertex 2.
  quad->uvs = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  quad->indices = {0, 1, 2, 0, 2, 3};
  PhysicsScene s;
  PhysicsCollider& mesh = s.CreateCollider(Solid(ColliderShape::Mesh(quad, {2, 1, 2}), {0, -0.5f, 0}, {}, 12));
  // Where the ray comes down and the coordinate expected there. The scale of 2 maps x to (x / 2 +
  // 1) / 2, so 1 gives 0.75 and -1.9 gives 0.025, and z does the same for v. The first case lands
  // on the diagonal shared by both triangles.
  struct Case {
    float x, z, u, v;
  };
  for (Case c : {Case{0, 0, 0.5f, 0.5f}, Case{1, -1, 0.75f, 0.25f}, Case{-1.9f, 1.9f, 0.025f, 0.975f}}) {
    RayResult hit;
    ASSERT_TRUE(s.Raycast({c.x, 0.5f, c.z}, {0, -1, 0}, 2, Bit(12), true, hit));
    EXPECT_EQ(hit.collider, &mesh);
    EXPECT_NEAR(hit.distance, 1, 1e-4f);
    EXPECT_NEAR(hit.uv.x, c.u, 1e-4f) << c.x << "," << c.z;
    EXPECT_NEAR(hit.uv.y, c.v, 1e-4f) << c.x << "," << c.z;
  }
  RayResult miss;
  // The scaled quad ends at x = 2, so a ray at 2.5 falls past its edge.
  EXPECT_FALSE(s.Raycast({2.5f, 0.5f, 0}, {0, -1, 0}, 2, Bit(12), true, miss));
}

}  // namespace
}  // namespace physics_testing
