// A throw on the court: a ball shot at 13 m/s into a pack of 12 resting
// balls and the jack, between borders, from release until every body
// sleeps; and the single physics step of that court, timed one by one over
// such throws (median and 99th percentile). The throw's figure is CPU time
// of the stepping thread. As in a match, the court has
// its ground trigger and each resting ball carries a carreau detector.
// Beside them, the same court written as a plain Bullet program (its own
// friction and restitution per body, Bullet's damping, no detectors): what
// our layer costs over Bullet itself.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/physics_scene.h"
#include "field/materiaux_terrain.h"
#include "play/physique_boules.h"
#include "thread_cpu_clock.h"

namespace {

using namespace engine;
using PB = game::PhysiqueBoules;
constexpr PhysicsMaterial kSol = game::MateriauxTerrain::kSol;
using Clock = std::chrono::steady_clock;

constexpr float kStep = 0.02f;
constexpr int kMaxSteps = 3000;  // 60 s: a throw that never rests is a failure

class Court {
 public:
  Court() {
    AddBox({0, -0.5f, 4.5f}, {2.5f, 0.5f, 8}, kSol);
    for (float x : {-2.05f, 2.05f}) AddBox({x, 0.05f, 4.5f}, {0.05f, 0.05f, 8}, kSol);
    for (float z : {-3.55f, 12.55f}) AddBox({0, 0.05f, z}, {2.1f, 0.05f, 0.05f}, kSol);
    ColliderDesc ground;
    ground.shape = ColliderShape::Box({2.5f * 1.05f, 0.5f * 1.05f, 8 * 1.05f});
    ground.position = {0, -0.5f, 4.5f};
    ground.trigger = true;
    scene_.CreateCollider(ground);
    for (int i = 0; i < 12; ++i) {
      float x = -0.25f + 0.16f * static_cast<float>(i % 4) + 0.013f * static_cast<float>(i % 3);
      float z = 5.6f + 0.17f * static_cast<float>(i / 4) + 0.011f * static_cast<float>(i % 5);
      PhysicsBody& b = AddBall({x, PB::kRayonBoule, z}, PB::kRayonBoule, PB::kMasseBoule, PB::kMatBoule);
      b.SetAngularDrag(30);  // what the ranking leaves on balls at rest
      ColliderDesc detector;
      detector.shape = ColliderShape::Sphere(0.0015f);
      detector.position = {0, 0, -0.05f};
      detector.layer = 13;
      detector.trigger = true;
      scene_.CreateCollider(detector, &b);
      bodies_.push_back(&b);
    }
    PhysicsBody& jack = AddBall({0.04f, PB::kRayonBouchon, 6.3f}, PB::kRayonBouchon, PB::kMasseBouchon, PB::kMatBouchon);
    jack.SetAngularDrag(50);
    bodies_.push_back(&jack);
    SettleAll();
    for (const PhysicsBody* b : bodies_) rest_.push_back(b->position());
  }

  // The shot, already on its way low over the court.
  void Release() {
    PhysicsBody& shot = AddBall({0.02f, 0.25f, 0}, PB::kRayonBoule, PB::kMasseBoule, PB::kMatBoule);
    shot.SetDrag(1);
    shot.SetAngularDrag(10);
    shot.SetVelocity(Vec3{0, 0.6f, 13}.Normalized() * 13);
    bodies_.push_back(&shot);
  }

  bool AllAsleep() const {
    return std::all_of(bodies_.begin(), bodies_.end(), [](const PhysicsBody* b) { return b->IsSleeping(); });
  }
  void Step() { scene_.Step(kStep); }
  // How many of the pack the shot moved by more than a centimetre.
  int Displaced() const {
    int n = 0;
    for (std::size_t i = 0; i < rest_.size(); ++i) n += Vec3::Distance(bodies_[i]->position(), rest_[i]) > 0.01f;
    return n;
  }
  int bodyCount() const { return static_cast<int>(bodies_.size()); }

 private:
  void AddBox(Vec3 at, Vec3 half, const PhysicsMaterial& m) {
    ColliderDesc d;
    d.shape = ColliderShape::Box(half);
    d.position = at;
    d.material = m;
    scene_.CreateCollider(d);
  }
  PhysicsBody& AddBall(Vec3 at, float radius, float mass, const PhysicsMaterial& m) {
    BodyDesc bd;
    bd.position = at;
    bd.mass = mass;
    PhysicsBody& b = scene_.CreateBody(bd);
    ColliderDesc d;
    d.shape = ColliderShape::Sphere(radius);
    d.material = m;
    scene_.CreateCollider(d, &b);
    return b;
  }
  void SettleAll() {
    for (int i = 0; i < kMaxSteps && !AllAsleep(); ++i) Step();
  }

  PhysicsScene scene_;
  std::vector<PhysicsBody*> bodies_;
  std::vector<Vec3> rest_;
};

double Percentile(std::vector<double> v, double p) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[static_cast<std::size_t>(p * static_cast<double>(v.size() - 1))];
}

// Throws on fresh courts, each timed from its release until every body
// sleeps; `each` sees the court at rest. Returns the steps a throw took.
template <typename C, typename Each>
double TimeThrows(benchmark::State& state, Each each) {
  int steps = 0, throws = 0;
  for (auto _ : state) {
    C court;
    court.Release();
    const double t0 = ThreadCpuSeconds();
    int n = 0;
    do {
      court.Step();
      ++n;
    } while (!court.AllAsleep() && n < kMaxSteps);
    state.SetIterationTime(ThreadCpuSeconds() - t0);
    if (n >= kMaxSteps) state.SkipWithError("the throw never came to rest");
    steps += n;
    ++throws;
    each(court);
  }
  return throws ? static_cast<double>(steps) / throws : 0;
}

void BM_WholeThrow(benchmark::State& state) {
  int throws = 0, displaced = 0;
  const double steps = TimeThrows<Court>(state, [&](const Court& court) {
    displaced += court.Displaced();
    ++throws;
  });
  state.counters["pack_moved"] = static_cast<double>(displaced) / std::max(throws, 1);
  state.counters["steps_to_rest"] = steps;
  state.counters["sim_s"] = kStep * steps;
}
BENCHMARK(BM_WholeThrow)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_CourtStep(benchmark::State& state) {
  std::vector<double> us;
  auto court = std::make_unique<Court>();
  court->Release();
  int bodies = court->bodyCount();
  for (auto _ : state) {
    auto t0 = Clock::now();
    court->Step();
    auto t1 = Clock::now();
    double s = std::chrono::duration<double>(t1 - t0).count();
    state.SetIterationTime(s);
    us.push_back(s * 1e6);
    if (court->AllAsleep()) {
      court = std::make_unique<Court>();
      court->Release();
    }
  }
  state.counters["median_us"] = Percentile(us, 0.5);
  state.counters["p99_us"] = Percentile(us, 0.99);
  state.counters["bodies"] = bodies;
}
BENCHMARK(BM_CourtStep)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(20000);

// The court as a plain Bullet user writes it.
class PlainCourt {
 public:
  PlainCourt() {
    gDeactivationTime = 0.3f;  // Bullet's sleep time is one for the whole program
    world_.setGravity({0, -9.81f, 0});
    world_.getSolverInfo().m_numIterations = 10;
    AddBox({0, -0.5f, 4.5f}, {2.5f, 0.5f, 8});
    for (float x : {-2.05f, 2.05f}) AddBox({x, 0.05f, 4.5f}, {0.05f, 0.05f, 8});
    for (float z : {-3.55f, 12.55f}) AddBox({0, 0.05f, z}, {2.1f, 0.05f, 0.05f});
    btCollisionObject& ground = *objects_.emplace_back(std::make_unique<btCollisionObject>());
    ground.setCollisionShape(Shape(std::make_unique<btBoxShape>(btVector3(2.5f * 1.05f, 0.5f * 1.05f, 8 * 1.05f))));
    ground.getWorldTransform().setOrigin({0, -0.5f, 4.5f});
    ground.setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE);
    world_.addCollisionObject(&ground);
    for (int i = 0; i < 12; ++i) {
      float x = -0.25f + 0.16f * static_cast<float>(i % 4) + 0.013f * static_cast<float>(i % 3);
      float z = 5.6f + 0.17f * static_cast<float>(i / 4) + 0.011f * static_cast<float>(i % 5);
      AddBall({x, PB::kRayonBoule, z}, PB::kRayonBoule, PB::kMasseBoule, PB::kMatBoule, 0, 30);
    }
    AddBall({0.04f, PB::kRayonBouchon, 6.3f}, PB::kRayonBouchon, PB::kMasseBouchon, PB::kMatBouchon, 0, 50);
    for (int i = 0; i < kMaxSteps && !AllAsleep(); ++i) Step();
  }
  ~PlainCourt() {
    for (auto& o : objects_) world_.removeCollisionObject(o.get());
  }

  void Release() {
    btRigidBody& shot = AddBall({0.02f, 0.25f, 0}, PB::kRayonBoule, PB::kMasseBoule, PB::kMatBoule, 1, 10);
    shot.setLinearVelocity(btVector3(0, 0.6f, 13).normalized() * 13);
  }
  bool AllAsleep() const {
    return std::all_of(balls_.begin(), balls_.end(), [](const btRigidBody* b) { return !b->isActive(); });
  }
  void Step() { world_.stepSimulation(kStep, 2, kStep / 2); }

 private:
  btCollisionShape* Shape(std::unique_ptr<btCollisionShape> s) { return shapes_.emplace_back(std::move(s)).get(); }
  // Our drag takes v * (1 - drag * step) each step; Bullet's damping d takes v * (1 - d)^t.
  static float Damping(float drag) { return 1 - std::pow(std::max(0.0f, 1 - drag * kStep), 1 / kStep); }
  void AddBox(btVector3 at, btVector3 half) {
    btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, Shape(std::make_unique<btBoxShape>(half)));
    info.m_startWorldTransform.setOrigin(at);
    info.m_friction = kSol.dynamicFriction;
    info.m_restitution = kSol.bounciness;
    auto& body = objects_.emplace_back(std::make_unique<btRigidBody>(info));
    world_.addRigidBody(static_cast<btRigidBody*>(body.get()));
  }
  btRigidBody& AddBall(btVector3 at, float radius, float mass, const PhysicsMaterial& m, float drag, float angularDrag) {
    btCollisionShape* sphere = Shape(std::make_unique<btSphereShape>(radius));
    btVector3 inertia;
    sphere->calculateLocalInertia(mass, inertia);
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, sphere, inertia);
    info.m_startWorldTransform.setOrigin(at);
    info.m_friction = m.dynamicFriction;
    info.m_restitution = m.bounciness;
    info.m_linearDamping = Damping(drag);
    info.m_angularDamping = Damping(angularDrag);
    info.m_linearSleepingThreshold = 0.02f;
    info.m_angularSleepingThreshold = 0.5f;
    auto& body = objects_.emplace_back(std::make_unique<btRigidBody>(info));
    auto* rb = static_cast<btRigidBody*>(body.get());
    rb->setCcdMotionThreshold(radius);
    rb->setCcdSweptSphereRadius(radius * 0.9f);
    world_.addRigidBody(rb);
    balls_.push_back(rb);
    return *rb;
  }

  btDefaultCollisionConfiguration config_;
  btCollisionDispatcher dispatcher_{&config_};
  btDbvtBroadphase broadphase_;
  btSequentialImpulseConstraintSolver solver_;
  btDiscreteDynamicsWorld world_{&dispatcher_, &broadphase_, &solver_, &config_};
  std::vector<std::unique_ptr<btCollisionShape>> shapes_;
  std::vector<std::unique_ptr<btCollisionObject>> objects_;
  std::vector<btRigidBody*> balls_;
};

void BM_PlainBulletThrow(benchmark::State& state) {
  state.counters["steps_to_rest"] = TimeThrows<PlainCourt>(state, [](const PlainCourt&) {});
}
BENCHMARK(BM_PlainBulletThrow)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_PlainBulletStep(benchmark::State& state) {
  auto court = std::make_unique<PlainCourt>();
  court->Release();
  for (auto _ : state) {
    auto t0 = Clock::now();
    court->Step();
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - t0).count());
    if (court->AllAsleep()) {
      court = std::make_unique<PlainCourt>();
      court->Release();
    }
  }
}
BENCHMARK(BM_PlainBulletStep)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(20000);

}  // namespace
