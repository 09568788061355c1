/*
 * Tests physics as game code sees it: objects carrying collider and Rigidbody components, listener
 * callbacks and Physics::Raycast. TestEngine advances whole frames, and the engine runs 0.02 s
 * physics steps inside them, so a second of 30 frames holds 50 steps. Results are read from
 * transforms, from body properties or from a text log that Recorder components share. Several
 * tests change or destroy objects between steps, or from within a callback, to check that
 * components and the simulated world stay in agreement.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_listener.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "support/log_capture.h"
#include "support/test_engine.h"

namespace engine {
namespace {

using testing_support::TestEngine;

// Writes "<hook> <this object> <other object>" lines to a shared log.
class Recorder : public Component, public PhysicsListener {
 public:
  // The log is borrowed, and recorders on several objects can write to the same one.
  explicit Recorder(std::vector<std::string>* log) : log_(log) {}
  // This and the normal hold the values of the latest collision only; trigger events leave them
  // alone.
  Vec3 lastRelativeVelocity;
  Vec3 lastNormal;

  void OnTriggerEnter(Collider& other) override { Note("enter", other); }
  void OnTriggerExit(Collider& other) override { Note("exit", other); }
  void OnCollisionEnter(const Collision& c) override {
    Note("collide", c.collider);
    lastRelativeVelocity = c.relativeVelocity;
    lastNormal = c.normal;
  }

 private:
  void Note(const char* what, Collider& other) {
    log_->push_back(std::string(what) + " " + object().name() + " " + other.object().name());
  }
  std::vector<std::string>* log_;
};

// Ignores order and repeats, so tests that care how often something was reported also check the
// log's size or its whole content.
bool Has(const std::vector<std::string>& log, const std::string& line) {
  return std::find(log.begin(), log.end(), line) != log.end();
}

// SetSize takes full extents, unlike the half extents of ColliderShape::Box, so a height of 1
// centred at -0.5 has its top at y = 0.
SceneObject& Ground(Engine& e) {
  SceneObject& g = e.CreateObject("ground");
  g.transform().SetPosition({0, -0.5f, 0});
  g.AddComponent<BoxCollider>().SetSize({100, 1, 100});
  return g;
}

// The collider is added before the body, so the body has to take over a collider that already
// exists.
SceneObject& Ball(Engine& e, const std::string& name, Vec3 at, float radius = 0.0375f) {
  SceneObject& o = e.CreateObject(name);
  o.transform().SetPosition(at);
  o.AddComponent<SphereCollider>().SetRadius(radius);
  o.AddComponent<Rigidbody>();
  return o;
}

TEST(Physics, SimulatedBodyWritesItsTransformAndRests) {
  TestEngine t;
  Ground(t.engine());
  SceneObject& ball = Ball(t.engine(), "ball", {0, 1, 0});
  Rigidbody& rb = *ball.GetComponent<Rigidbody>();
  t.Step(3);
  EXPECT_LT(ball.transform().position().y, 1);
  // Sleep is awaited before the height is checked, so the ball is measured at rest and not in
  // mid-fall.
  ASSERT_TRUE(t.RunUntil([&] { return rb.IsSleeping(); }, 120));
  EXPECT_NEAR(ball.transform().position().y, 0.0375f, 2e-3f);
}

TEST(Physics, SettingTheTransformTeleportsTheBody) {
  TestEngine t;
  Ground(t.engine());
  SceneObject& ball = Ball(t.engine(), "ball", {0, 0.0375f, 0});
  Rigidbody& rb = *ball.GetComponent<Rigidbody>();
  // The ball has to be asleep first, or the check that the teleport wakes it would mean nothing.
  ASSERT_TRUE(t.RunUntil([&] { return rb.IsSleeping(); }, 120));
  ball.transform().SetPosition({2, 0.5f, 3});
  EXPECT_FALSE(rb.IsSleeping());  // a teleport wakes it
  t.Step();
  Vec3 p = ball.transform().position();
  EXPECT_NEAR(p.x, 2, 1e-4f);
  EXPECT_NEAR(p.z, 3, 1e-4f);
  EXPECT_LT(p.y, 0.5f);  // and it falls from there
}

TEST(Physics, TeleportThenSleepLeavesTheBodyAsleepWhereItWasPut) {
  TestEngine t;
  SceneObject& ball = Ball(t.engine(), "ball", {0, 1, 0});
  Rigidbody& rb = *ball.GetComponent<Rigidbody>();
  rb.SetUseGravity(false);
  ball.transform().SetPosition({5, 2, 0});
  // Sleep comes after the move because setting the transform wakes the body. The new place must
  // survive even though no step ran between the two calls.
  rb.Sleep();
  t.Step(3);
  EXPECT_TRUE(rb.IsSleeping());
  // Exact equality: a sleeping body must not drift, not even by rounding.
  EXPECT_EQ(ball.transform().position(), (Vec3{5, 2, 0}));
}

TEST(Physics, OwnAxesImpulseAfterLookAt) {
  TestEngine t;
  SceneObject& ball = Ball(t.engine(), "ball", {0, 1, 0});
  Rigidbody& rb = *ball.GetComponent<Rigidbody>();
  // From (0, 1, 0) the target lies along (0.6, 0, 0.8), so an impulse of 5 on the object's own z
  // axis becomes 3 along x and 4 along z in the world.
  ball.transform().LookAt({3, 1, 4});
  rb.AddRelativeForce({0, 0, 5}, ForceMode::Impulse);
  // Read without a step in between: an impulse changes the velocity at once.
  EXPECT_NEAR(rb.velocity().x, 3, 1e-4f);
  EXPECT_NEAR(rb.velocity().z, 4, 1e-4f);
}

TEST(Physics, BodySettingsReachTheWorld) {
  TestEngine t;
  SceneObject& ball = Ball(t.engine(), "ball", {0, 1, 0});
  Rigidbody& rb = *ball.GetComponent<Rigidbody>();
  rb.SetUseGravity(false);
  rb.SetAngularDrag(10);
  rb.SetAngularVelocity({0, 5, 0});
  t.Step(2, 0.02);  // a frame per physics step
  // Drag takes 10 * 0.02 = 0.2 of the spin per step, so 5 goes to 4 and then to 3.2.
  EXPECT_NEAR(rb.angularVelocity().y, 5 * 0.8f * 0.8f, 1e-3f);
  rb.SetAngularVelocity({0, 50, 0});
  t.Step(1, 0.02);
  // The limit is applied after the drag. Clamping first and damping afterwards would leave 7 * 0.8
  // = 5.6 instead of 7.
  EXPECT_NEAR(rb.angularVelocity().Length(), rb.maxAngularVelocity(), 1e-3f);
  EXPECT_FLOAT_EQ(rb.maxAngularVelocity(), 7);
}

TEST(Physics, TriggerCallbacksReachBothObjects) {
  TestEngine t;
  std::vector<std::string> log;
  SceneObject& zone = t->CreateObject("zone");
  zone.transform().SetPosition({0, 1, 1});
  zone.AddComponent<BoxCollider>().SetTrigger(true);
  zone.AddComponent<Recorder>(&log);
  SceneObject& ball = Ball(t.engine(), "ball", {0, 1, -1});
  ball.AddComponent<Recorder>(&log);
  Rigidbody& rb = *ball.GetComponent<Rigidbody>();
  rb.SetUseGravity(false);
  // In 1.5 s the ball travels 6 m, from z = -1 to z = 5, and so passes right through the zone.
  rb.SetVelocity({0, 0, 4});
  t.RunSeconds(1.5);
  EXPECT_TRUE(Has(log, "enter zone ball"));
  EXPECT_TRUE(Has(log, "enter ball zone"));
  EXPECT_TRUE(Has(log, "exit zone ball"));
  EXPECT_TRUE(Has(log, "exit ball zone"));
  // One enter and one exit for either side; a repeat on a later step would make the log longer.
  EXPECT_EQ(log.size(), 4u);
}

TEST(Physics, ChildTriggerOfABodyReportsToTheBodyToo) {
  TestEngine t;
  std::vector<std::string> log;
  Ground(t.engine());
  SceneObject& resting = Ball(t.engine(), "resting", {0, 0.0375f, 3});
  resting.AddComponent<Recorder>(&log);
  SceneObject& detector = t->CreateObject("detector", &resting);
  // The sensor sits 0.05 in front of the centre, outside the ball's 0.0375 radius, so the shot
  // meets it on the way to the ball.
  detector.transform().SetLocalPosition({0, 0, -0.05f});
  // The default radius of 0.5 shrinks to 0.0015. At 15 m/s the shot moves 0.3 m per step, so the
  // sensor can only be found reliably along the path, not by looking at where steps end.
  detector.transform().SetLocalScale({0.003f, 0.003f, 0.003f});
  detector.AddComponent<SphereCollider>().SetTrigger(true);
  detector.AddComponent<Recorder>(&log);
  SceneObject& shot = Ball(t.engine(), "shot", {0, 0.0375f, 0});
  shot.GetComponent<Rigidbody>()->SetUseGravity(false);
  shot.GetComponent<Rigidbody>()->SetVelocity({0, 0, 15});
  t.RunSeconds(0.5);
  EXPECT_TRUE(Has(log, "enter detector shot"));
  EXPECT_TRUE(Has(log, "enter resting shot"));  // the detector's body
  EXPECT_TRUE(Has(log, "collide resting shot"));
  // The detector has no Rigidbody of its own; its collider belongs to the one on its parent.
  EXPECT_EQ(detector.GetComponent<SphereCollider>()->attachedRigidbody(), resting.GetComponent<Rigidbody>());
}

// A ball spawned where a trigger already is (a carreau detector over a
// resting ball, a thrown ball's sensor at its release) enters it at the next
// step, once, however it got there, and leaves it when it goes.
TEST(Physics, ABodyThatStartsInsideATriggerEntersItOnce) {
  struct Case {
    const char* name;
    int framesBefore;  // frames run before the ball is made
    bool zoneAfter;    // the trigger is made after the ball
  };
  const Case cases[] = {
      {"made with the scene", 0, false},
      {"made during play", 10, false},
      {"trigger made around it", 10, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestEngine t;
    std::vector<std::string> log;
    // Builds the zone on demand, because the cases differ in whether it comes before or after the
    // ball.
    const auto zone = [&] {
      SceneObject& z = t->CreateObject("zone");
      z.transform().SetPosition({0, 1, 0});
      z.AddComponent<BoxCollider>().SetTrigger(true);
      z.AddComponent<Recorder>(&log);
    };
    if (!c.zoneAfter) zone();
    // Zero frames in the first case, so zone and ball are both new when the simulation first runs.
    t.Step(c.framesBefore);
    SceneObject& ball = Ball(t.engine(), "ball", {0, 1, 0});
    Rigidbody& rb = *ball.GetComponent<Rigidbody>();
    rb.SetUseGravity(false);
    if (c.zoneAfter) zone();
    t.Step(2);
    // The whole log is compared after two frames, so a second enter while the ball stays inside
    // would fail here.
    EXPECT_EQ(log, (std::vector<std::string>{"enter zone ball"}));
    // At 4 m/s the ball is far outside the zone after the second that follows, which must add just
    // the exit.
    rb.SetVelocity({0, 0, 4});
    t.RunSeconds(1);
    EXPECT_EQ(log, (std::vector<std::string>{"enter zone ball", "exit zone ball"}));
  }
}

TEST(Physics, CollisionCallbacksCarryTheRelativeVelocityFromEachSide) {
  TestEngine t;
  std::vector<std::string> log;
  SceneObject& a = Ball(t.engine(), "a", {0, 1, 0});
  SceneObject& b = Ball(t.engine(), "b", {0, 1, 2});
  Recorder& ra = a.AddComponent<Recorder>(&log);
  Recorder& rb = b.AddComponent<Recorder>(&log);
  for (SceneObject* o : {&a, &b}) o->GetComponent<Rigidbody>()->SetUseGravity(false);
  a.GetComponent<Rigidbody>()->SetVelocity({0, 0, 5});
  // One hit writes two lines, one per ball, so a size of 2 means that both sides have been told.
  ASSERT_TRUE(t.RunUntil([&] { return log.size() == 2; }, 60));
  EXPECT_TRUE(Has(log, "collide a b"));
  EXPECT_TRUE(Has(log, "collide b a"));
  // The velocity is the receiver's own minus the other's, taken from before the impact: 5 - 0 for
  // a and 0 - 5 for b.
  EXPECT_NEAR(ra.lastRelativeVelocity.z, 5, 1e-3f);
  EXPECT_NEAR(rb.lastRelativeVelocity.z, -5, 1e-3f);
  EXPECT_NEAR(ra.lastNormal.z, -1, 1e-3f);  // from b toward a
  EXPECT_NEAR(rb.lastNormal.z, 1, 1e-3f);
}

TEST(Physics, DestroyedObjectsLeaveTheWorldAtOnce) {
  TestEngine t;
  SceneObject& wall = t->CreateObject("wall");
  wall.transform().SetPosition({0, 1, 1});
  wall.AddComponent<BoxCollider>().SetSize({2, 2, 0.2f});
  SceneObject& ball = Ball(t.engine(), "ball", {0, 1, 0});
  Rigidbody& rb = *ball.GetComponent<Rigidbody>();
  rb.SetUseGravity(false);
  rb.SetVelocity({0, 0, 3});
  // No step runs between the destroy and the flight, so a collider that lingered even briefly
  // could still be in the way.
  t->DestroyImmediate(wall);
  t.RunSeconds(1);
  EXPECT_GT(ball.transform().position().z, 2);
  // A body destroyed by a deferred destroy stops being seen that frame.
  t->Destroy(ball);
  // The deferred destroy is carried out during this frame.
  t.Step();
  RaycastHit hit;
  // The ray runs along the line the ball flew on, so a ball or wall left behind in the world would
  // be hit.
  EXPECT_FALSE(Physics::Raycast(t.engine(), {0, 1, 0}, {0, 0, 1}, hit));
}

// Destroys its own object when something enters: later reports about that
// object are dropped, not delivered to freed memory.
class SelfDestroyer : public Component, public PhysicsListener {
 public:
  int entered = 0;
  void OnTriggerEnter(Collider&) override {
    // Counting has to come first: the next call destroys this component along with its object, and
    // no member may be used after it.
    ++entered;
    engine().DestroyImmediate(object());
  }
};

TEST(Physics, CallbackMayDestroyEitherSide) {
  TestEngine t;
  SceneObject& zone = t->CreateObject("zone");
  zone.transform().SetPosition({0, 1, 0.5f});
  zone.AddComponent<BoxCollider>().SetTrigger(true);
  Ref<SceneObject> zoneRef(zone);
  // The balls share the same z and speed and differ only in x, so they reach the zone together.
  // Reports about the others can still be waiting when one destroys itself.
  for (int i = 0; i < 3; ++i) {
    SceneObject& b = Ball(t.engine(), "ball" + std::to_string(i), {0.2f * static_cast<float>(i) - 0.2f, 1, 0});
    b.GetComponent<Rigidbody>()->SetUseGravity(false);
    b.GetComponent<Rigidbody>()->SetVelocity({0, 0, 2});
    b.AddComponent<SelfDestroyer>();
  }
  t.RunSeconds(1);
  // The zone was the other party in those reports and must outlive them.
  EXPECT_TRUE(zoneRef);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(t->Find("ball" + std::to_string(i)), nullptr);
}

// Fails on purpose, so that the code calling the listeners has to deal with the exception.
class Thrower : public Component, public PhysicsListener {
 public:
  void OnTriggerEnter(Collider&) override { throw std::runtime_error("boom"); }
};

TEST(Physics, FailingCallbackIsLoggedAndTheOthersGoOn) {
  TestEngine t;
  testing_support::LogCapture logs;
  std::vector<std::string> log;
  SceneObject& zone = t->CreateObject("zone");
  zone.transform().SetPosition({0, 1, 0});
  zone.AddComponent<BoxCollider>().SetTrigger(true);
  zone.AddComponent<Thrower>();
  // Sits on the same object as the component that throws, and must still get its own report.
  zone.AddComponent<Recorder>(&log);
  SceneObject& ball = Ball(t.engine(), "ball", {0, 1, 0});
  ball.GetComponent<Rigidbody>()->SetUseGravity(false);
  // The ball starts inside the zone, so one frame is enough for the enter.
  t.Step();
  // The log line names the hook, the object whose callback failed and the text of the exception.
  EXPECT_TRUE(logs.Contains("OnTriggerEnter failed on zone: boom"));
  EXPECT_TRUE(Has(log, "enter zone ball"));
}

TEST(Physics, RaycastSeesLayersAndChildCollidersWhereTheirBodyMoved) {
  TestEngine t;
  SceneObject& cart = t->CreateObject("cart");
  cart.transform().SetPosition({0, 1, 0});
  Rigidbody& rb = cart.AddComponent<Rigidbody>();
  rb.SetUseGravity(false);
  SceneObject& flag = t->CreateObject("flag", &cart);
  // The layer is set on the child only; the ray test below relies on the child's layer, not on
  // that of the cart with the body.
  flag.SetLayer(13);
  flag.transform().SetLocalPosition({1, 0, 0});
  flag.AddComponent<SphereCollider>().SetRadius(0.1f);
  rb.SetVelocity({0, 0, 1});
  t.RunSeconds(1);  // 30 frames: 50 steps of 0.02 s
  RaycastHit hit;
  // The ray comes back along -z at x = 1, the flag's offset from the cart, and looks only at layer
  // 13.
  ASSERT_TRUE(Physics::Raycast(t.engine(), {1, 1, 5}, {0, 0, -1}, hit, 10, 1u << 13));
  EXPECT_EQ(&hit.object(), &flag);
  EXPECT_EQ(hit.layer, 13);
  // The ray arrives from the +z side, so it meets the sphere one radius beyond its centre.
  EXPECT_NEAR(hit.point.z, flag.transform().position().z + 0.1f, 1e-3f);
  EXPECT_NEAR(flag.transform().position().z, 1, 0.05f);
  // The same ray with every layer but 13 finds nothing, as the flag carries the only collider in
  // the scene.
  EXPECT_FALSE(Physics::Raycast(t.engine(), {1, 1, 5}, {0, 0, -1}, hit, 10, ~(1u << 13)));
}

TEST(Physics, CollidersFollowScaleAndLayerChanges) {
  TestEngine t;
  SceneObject& post = t->CreateObject("post");
  post.transform().SetPosition({0, 0, 5});
  post.AddComponent<SphereCollider>();  // radius 0.5 in its own units
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(t.engine(), {}, {0, 0, 1}, hit));
  EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
  // A sphere takes the largest of the three scales, so stretching x alone makes the radius 0.5 * 2
  // = 1 in every direction and brings the hit along z from 4.5 to 4.
  post.transform().SetLocalScale({2, 1, 1});
  ASSERT_TRUE(Physics::Raycast(t.engine(), {}, {0, 0, 1}, hit));
  EXPECT_NEAR(hit.distance, 4, 1e-3f);
  post.SetLayer(2);  // rays skip it by default
  EXPECT_FALSE(Physics::Raycast(t.engine(), {}, {0, 0, 1}, hit));
  // Naming the layer in the mask makes the post visible again, so it was hidden by the default
  // mask and not lost from the world.
  EXPECT_TRUE(Physics::Raycast(t.engine(), {}, {0, 0, 1}, hit, kInfiniteDistance, 1u << 2));
}

TEST(Physics, AddingABodyTakesOverTheObjectsStaticCollider) {
  TestEngine t;
  Ground(t.engine());
  SceneObject& box = t->CreateObject("box");
  box.transform().SetPosition({0, 1, 0});
  BoxCollider& col = box.AddComponent<BoxCollider>();
  col.SetSize({0.2f, 0.2f, 0.2f});
  t.Step(5);
  // Without a body nothing writes to the transform, so the height is still exactly 1.
  EXPECT_EQ(box.transform().position().y, 1);
  box.AddComponent<Rigidbody>();
  t.RunSeconds(1.5);
  // The full height is 0.2, so the box comes to rest with its centre 0.1 above the ground.
  EXPECT_NEAR(box.transform().position().y, 0.1f, 5e-3f);
  EXPECT_NE(col.attachedRigidbody(), nullptr);
  // Without its body the box is static again, where it lies.
  t->DestroyImmediate(*box.GetComponent<Rigidbody>());
  RaycastHit hit;
  // The ray comes down from y = 1 and must meet the box before the ground beneath it.
  ASSERT_TRUE(Physics::Raycast(t.engine(), {0, 1, 0}, {0, -1, 0}, hit));
  EXPECT_EQ(&hit.object(), &box);
  EXPECT_EQ(col.attachedRigidbody(), nullptr);
}

TEST(Physics, SceneLoadStartsAFreshWorldKeepingPersistentBodies) {
  TestEngine t;
  t->scenes().Register(1, "one", [](Engine& e) {
    Ground(e);
    Ball(e, "local", {0, 1, 0});
  });
  t->scenes().Register(2, "two", [](Engine&) {});
  t->LoadSceneNow(1);
  // Made at x = 3, out of the way of the ray cast at x = 0 after the second load.
  SceneObject& keeper = Ball(t.engine(), "keeper", {3, 2, 0});
  keeper.GetComponent<Rigidbody>()->SetUseGravity(false);
  keeper.GetComponent<Rigidbody>()->SetVelocity({0, 0, 1});
  t->DontDestroyOnLoad(keeper);
  t.Step(10);
  t->LoadSceneNow(2);
  RaycastHit hit;
  EXPECT_FALSE(Physics::Raycast(t.engine(), {0, 5, 0}, {0, -1, 0}, hit));  // the old ground is gone
  // Taken after the load, so the distance measured next shows that the body kept its velocity in
  // the new world: 1 m/s for 1 s.
  float z = keeper.transform().position().z;
  t.RunSeconds(1);
  EXPECT_NEAR(keeper.transform().position().z - z, 1, 0.05f);
}

TEST(Physics, PropertiesSetBeforeTheBodyExistsApply) {
  TestEngine t;
  // The settings are made inside the builder, before Spawn has returned the object, and must carry
  // over to the simulated body.
  t->templates().Register("floater", [](Engine& e) -> SceneObject& {
    SceneObject& o = e.CreateObject("floater");
    o.AddComponent<SphereCollider>();
    Rigidbody& rb = o.AddComponent<Rigidbody>();
    rb.SetUseGravity(false);
    rb.SetDrag(2.7f);
    rb.SetVelocity({0, 0, 5});
    return o;
  });
  SceneObject* o = t->Spawn("floater", {0, 3, 0}, {});
  ASSERT_NE(o, nullptr);
  t.RunSeconds(0.2);  // ten steps
  Rigidbody& rb = *o->GetComponent<Rigidbody>();
  // The height stays at 3 only if gravity was off from the first step.
  EXPECT_NEAR(o->transform().position().y, 3, 1e-5f);
  // Each step keeps 1 - 2.7 * 0.02 = 0.946 of the speed, which leaves about 2.87 of the 5 m/s
  // after ten steps.
  EXPECT_NEAR(rb.velocity().z, 5 * std::pow(1 - 2.7f * 0.02f, 10.0f), 1e-3f);
}

}  // namespace
}  // namespace engine
