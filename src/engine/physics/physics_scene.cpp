/*
 * Owns a Bullet world with its bodies and colliders and advances it in fixed steps. A change to a
 * collider either updates its own Bullet object or makes its body rebuild, depending on whether it
 * stands alone. Step runs the sub-steps, has the tracker gather touches after each one, and turns
 * them into events at the end. The Bullet world holds raw pointers, so objects are taken out of it
 * before their colliders are freed.
 */
#include "engine/physics/physics_scene.h"

#include <algorithm>
#include <cmath>

#include <BulletCollision/CollisionDispatch/btSphereBoxCollisionAlgorithm.h>
#include <btBulletDynamicsCommon.h>

#include "engine/physics/bullet_math.h"
#include "engine/physics/bullet_world.h"
#include "engine/physics/ray_query.h"
#include "engine/physics/trigger_sweep.h"

namespace engine {

namespace {
// A ray with no length limit still needs an end.
constexpr float kFarRay = 1.0e4f;
// Continuous collision ignores a hit when a sub-step's motion closes on the
// surface by less than this: a ball sliding on the ground is not stopped by
// it, while a 20 m/s ball still meets another at all but the last 0.1 mm of
// offset.
constexpr float kCcdPenetration = 0.002f;
}  // namespace

PhysicsScene::PhysicsScene(const PhysicsSettings& settings, const LayerMatrix& layers)
    : settings_(settings), layers_(layers), filter_(layers_) {
  // Bullet keeps the time below the sleep speeds in one global; every world
  // of ours uses the same value.
  gDeactivationTime = settings_.sleepTime;
  config_ = std::make_unique<btDefaultCollisionConfiguration>();
  dispatcher_ = std::make_unique<btCollisionDispatcher>(config_.get());
  auto sphereBox = std::make_unique<btSphereBoxCollisionAlgorithm::CreateFunc>();
  auto boxSphere = std::make_unique<btSphereBoxCollisionAlgorithm::CreateFunc>();
  // The algorithm expects the sphere first; this tells it that the pair arrives with the box
  // first.
  boxSphere->m_swapped = true;
  dispatcher_->registerCollisionCreateFunc(SPHERE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, sphereBox.get());
  dispatcher_->registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE, boxSphere.get());
  // The dispatcher keeps only raw pointers to these, so the scene owns them, declared ahead of the
  // dispatcher to outlive it.
  sphereBox_ = std::move(sphereBox);
  boxSphere_ = std::move(boxSphere);
  broadphase_ = std::make_unique<btDbvtBroadphase>();
  solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
  world_ = std::make_unique<BulletWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(), config_.get(),
                                         settings_.stickSpeed);
  world_->getPairCache()->setOverlapFilterCallback(&filter_);
  world_->setGravity(ToBt(settings_.gravity));
  // Bullet then refreshes the boxes of active objects only, so moving a sleeping or static one
  // needs updateSingleAabb, as in SetColliderPose.
  world_->setForceUpdateAllAabbs(false);
  btContactSolverInfo& info = world_->getSolverInfo();
  info.m_numIterations = settings_.solverIterations;
  info.m_restitutionVelocityThreshold = settings_.bounceThreshold;
  // Overlaps are pushed apart without adding speed, however shallow, so a
  // bounce keeps its figure and resting bodies gain nothing.
  info.m_splitImpulsePenetrationThreshold = 0;
  world_->getDispatchInfo().m_allowedCcdPenetration = kCcdPenetration;
}

PhysicsScene::~PhysicsScene() {
  // Bodies are released before colliders because a body's shape is made of its colliders' shapes.
  for (auto& c : colliders_) RemoveOwnObject(*c);
  bodies_.clear();
  colliders_.clear();
}

PhysicsBody& PhysicsScene::CreateBody(const BodyDesc& desc) {
  // Each body is allocated on its own, so the returned reference stays valid when the vector
  // grows.
  bodies_.push_back(std::make_unique<PhysicsBody>(*this, desc));
  return *bodies_.back();
}

void PhysicsScene::DestroyBody(PhysicsBody& body) {
  body.RemoveFromWorld();  // while the shapes it points to still exist
  for (auto& c : colliders_) {
    if (c->body() != &body) continue;
    tracker_.Forget(*c);
    RemoveOwnObject(*c);
  }
  std::erase_if(colliders_, [&body](const std::unique_ptr<PhysicsCollider>& c) { return c->body() == &body; });
  // Both lists now point to freed colliders, so they are emptied before the body itself is
  // destroyed.
  body.solids_.clear();
  body.followers_.clear();
  std::erase_if(bodies_, [&body](const std::unique_ptr<PhysicsBody>& b) { return b.get() == &body; });
}

PhysicsCollider& PhysicsScene::CreateCollider(const ColliderDesc& desc, PhysicsBody* body) {
  colliders_.push_back(std::make_unique<PhysicsCollider>(nextId_++, desc, body));
  PhysicsCollider& c = *colliders_.back();
  if (c.standsAlone()) {
    AddOwnObject(c);
    if (body) body->followers_.push_back(&c);
  } else {
    // A collider that does not stand alone has a body, so no null test is needed here.
    body->solids_.push_back(&c);
    body->Rebuild();
  }
  return c;
}

// All group and mask bits are set, which leaves the choice of pairs to filter_.
void PhysicsScene::AddOwnObject(PhysicsCollider& c) { world_->addCollisionObject(c.ownObject(), -1, -1); }

void PhysicsScene::RemoveOwnObject(PhysicsCollider& c) {
  if (c.ownObject()) world_->removeCollisionObject(c.ownObject());
}

void PhysicsScene::DestroyCollider(PhysicsCollider& c) {
  tracker_.Forget(c);
  RemoveOwnObject(c);
  if (PhysicsBody* b = c.body()) {
    std::erase(b->followers_, &c);
    // Only solids are part of the body's shape, so losing a follower needs no rebuild. The rebuild
    // comes before the collider is freed, while its shape still exists.
    if (std::erase(b->solids_, &c) > 0) b->Rebuild();
  }
  std::erase_if(colliders_, [&c](const std::unique_ptr<PhysicsCollider>& p) { return p.get() == &c; });
}

void PhysicsScene::SetColliderPose(PhysicsCollider& c, Vec3 position, Quat rotation) {
  c.SetLocalPose(position, rotation.Normalized());
  if (c.ownObject()) {
    c.SyncObject();
    world_->updateSingleAabb(c.ownObject());
  } else {
    c.body()->Rebuild();
  }
}

void PhysicsScene::SetLayersCollide(int a, int b, bool collide) {
  // A refresh takes every object out of the world and puts it back, so an unchanged setting stops
  // here.
  if (layers_.Collides(a, b) == collide) return;
  layers_.SetCollides(a, b, collide);
  RefreshPairs();
}

void PhysicsScene::RefreshPairs() {
  // Pairs are chosen when objects enter the broadphase.
  for (auto& b : bodies_) {
    b->RemoveFromWorld();
    b->AddToWorld();
  }
  for (auto& c : colliders_) {
    if (!c->ownObject()) continue;
    RemoveOwnObject(*c);
    AddOwnObject(*c);
  }
}

void PhysicsScene::SetGravity(Vec3 g) {
  settings_.gravity = g;
  world_->setGravity(ToBt(g));
  for (auto& b : bodies_) b->ApplyGravity();
}

void PhysicsScene::Step(float dt) {
  events_.clear();
  // The previous events are already cleared, so a step of zero or negative length reports none.
  if (dt <= 0) return;
  simulated_.clear();
  for (auto& b : bodies_)
    if (b->simulated()) simulated_.push_back(b.get());
  for (PhysicsBody* b : simulated_) {
    b->moved_ = false;
    b->ApplyDrag(dt);
  }

  // At least one sub-step runs, which also keeps the division below from dividing by zero. A dt of
  // 0.02 with 2 sub-steps gives 0.01 each.
  const int n = std::max(1, settings_.subSteps);
  const float sub = dt / static_cast<float>(n);
  std::vector<PhysicsCollider*> swept;
  for (int i = 0; i < n; ++i) {
    for (PhysicsBody* b : simulated_) b->BeginSubStep();
    // With 0 as the sub-step limit Bullet advances by exactly this time, without its own
    // accumulator or interpolation.
    world_->stepSimulation(sub, 0);
    for (PhysicsBody* b : simulated_) b->EndSubStep();
    // Gathered within the loop so that a touch seen in only one sub-step still counts.
    tracker_.Gather(*dispatcher_);
    // Thin triggers in the path of fast bodies.
    for (PhysicsBody* b : simulated_) {
      if (b->IsSleeping() || b->solids_.empty()) continue;
      // Shorter moves are left to the ordinary overlap test. An inner radius of 0.1 gives a reach
      // of 0.05, so a body at 20 m/s, covering 0.2 in 0.01 s, is swept.
      const float reach = 0.5f * b->InnerRadius();
      if ((b->position() - b->prePosition_).SqrLength() <= reach * reach) continue;
      for (PhysicsCollider* s : b->solids_) {
        auto* convex = dynamic_cast<btConvexShape*>(&s->bulletShape());
        if (!convex) continue;
        // Body pose times local pose gives the solid's world pose, here before the sub-step and
        // below after it.
        btTransform from = ToBt(b->prePosition_, b->preRotation_) * ToBt(s->localPosition(), s->localRotation());
        btTransform to = b->bullet().getWorldTransform() * ToBt(s->localPosition(), s->localRotation());
        // Emptied for each solid, so that a trigger is paired with the solid whose sweep found it.
        swept.clear();
        TriggerSweep sweep(filter_, b->bullet(), swept);
        world_->convexSweepTest(convex, from, to, sweep, 0);
        for (PhysicsCollider* t : swept) tracker_.AddTriggerTouch(*t, *s);
      }
    }
  }
  for (PhysicsBody* b : simulated_) b->ClearStepForce();
  world_->updateAabbs();  // raycasts between steps see where bodies ended
  tracker_.Finish(events_);
}

bool PhysicsScene::Raycast(Vec3 origin, Vec3 direction, float maxDistance, std::uint32_t layerMask,
                           bool includeTriggers, RayResult& hit) const {
  Vec3 dir = direction.Normalized();
  // Written as a negation so that a NaN distance is refused too. On a false return hit is left
  // untouched.
  if (dir.SqrLength() == 0 || !(maxDistance > 0)) return false;
  const float length = std::isfinite(maxDistance) ? maxDistance : kFarRay;
  const Vec3 end = origin + dir * length;
  RayQuery query(origin, layerMask, includeTriggers);
  world_->rayTest(ToBt(origin), ToBt(end), query);
  if (!query.collider()) return false;
  hit.collider = query.collider();
  // The fraction is a share of the cast length: 0.25 of a 100 m ray is 25 m.
  hit.distance = query.m_closestHitFraction * length;
  hit.point = origin + dir * hit.distance;
  hit.normal = query.normal();
  hit.uv = {};
  const ColliderShape& shape = hit.collider->shape();
  if (query.triangle() >= 0 && shape.mesh) {
    Vec3 local = hit.collider->WorldToLocal(hit.point);
    // BuildShape baked the scale into the Bullet vertices, so it is divided out to reach the
    // mesh's own coordinates: 3 at scale 2 becomes 1.5. An axis scaled to 0 is flat and yields 0.
    auto unscale = [](float v, float s) { return s == 0 ? 0.0f : v / s; };
    local = {unscale(local.x, shape.meshScale.x), unscale(local.y, shape.meshScale.y),
             unscale(local.z, shape.meshScale.z)};
    hit.uv = shape.mesh->UvAt(query.triangle(), local);
  }
  return true;
}

}  // namespace engine
