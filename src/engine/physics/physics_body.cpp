/*
 * Wraps one Bullet rigid body and the colliders that travel with it. Solid colliders make up its
 * collision shape, while followers keep collision objects of their own that SyncFollowers moves,
 * sleeps and wakes along with the body. Changes of shape, mass or kinematic state all pass through
 * ApplyMotionSettings, which derives inertia, flags, gravity and continuous motion together.
 * Sub-step work is split: BeginSubStep records the state and applies the step's force, and
 * EndSubStep limits spin and updates the followers.
 */
#include "engine/physics/physics_body.h"

#include <algorithm>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/bullet_math.h"
#include "engine/physics/bullet_world.h"
#include "engine/physics/physics_collider.h"
#include "engine/physics/physics_scene.h"

namespace engine {

namespace {
// The absolute value matters because q and -q are the same rotation. The squared length limit
// means an offset under 1e-6.
bool IsIdentity(Vec3 p, Quat q) { return p.SqrLength() < 1e-12f && std::fabs(q.w) > 1 - 1e-6f; }
}  // namespace

PhysicsBody::PhysicsBody(PhysicsScene& scene, const BodyDesc& desc)
    : scene_(scene),
      layer_(desc.layer),
      mass_(std::max(desc.mass, 1e-7f)),
      useGravity_(desc.useGravity),
      kinematic_(desc.kinematic),
      maxAngularVelocity_(scene.settings().defaultMaxAngularVelocity) {
  compound_ = std::make_unique<btCompoundShape>(false, 0);
  btRigidBody::btRigidBodyConstructionInfo info(mass_, nullptr, compound_.get());
  info.m_startWorldTransform = ToBt(desc.position, desc.rotation.Normalized());
  body_ = std::make_unique<btRigidBody>(info);
  // FromObject depends on the pointer and tag together; the tag says which type the pointer has.
  body_->setUserPointer(this);
  body_->setUserIndex(kBodyObjectTag);
  body_->setDamping(0, 0);  // drag is ours
  body_->setSleepingThresholds(scene.settings().sleepLinearSpeed, scene.settings().sleepAngularSpeed);
  // Without this flag Bullet would overwrite the body's gravity with the world's when it is added,
  // undoing useGravity_.
  body_->setFlags(BT_DISABLE_WORLD_GRAVITY);
  Rebuild();
}

// The world keeps a plain pointer to the body, so it must let go before body_ is freed.
PhysicsBody::~PhysicsBody() { RemoveFromWorld(); }

void PhysicsBody::AddToWorld() {
  if (inWorld_) return;
  // A group and mask of -1 have all bits set and so exclude no pair by themselves.
  scene_.world().addRigidBody(body_.get(), -1, -1);
  inWorld_ = true;
}

void PhysicsBody::RemoveFromWorld() {
  if (!inWorld_) return;
  scene_.world().removeRigidBody(body_.get());
  inWorld_ = false;
}

void PhysicsBody::Rebuild() {
  // The body leaves the world while its shape and mass change, and returns at the end with its
  // pairs chosen afresh.
  RemoveFromWorld();
  while (compound_->getNumChildShapes() > 0) compound_->removeChildShapeByIndex(compound_->getNumChildShapes() - 1);
  btCollisionShape* shape = compound_.get();
  // A lone solid at the body's origin is used directly, leaving the compound empty. Otherwise
  // children are added in the order of solids_, which SolidAt needs to map an index back.
  if (solids_.size() == 1 && IsIdentity(solids_[0]->localPosition(), solids_[0]->localRotation())) {
    shape = &solids_[0]->bulletShape();
  } else {
    for (PhysicsCollider* c : solids_)
      compound_->addChildShape(ToBt(c->localPosition(), c->localRotation()), &c->bulletShape());
  }
  // Removing a child does not shrink the compound's box, so it is computed anew.
  compound_->recalculateLocalAabb();
  body_->setCollisionShape(shape);
  ApplyMotionSettings();
  AddToWorld();
}

float PhysicsBody::InnerRadius() const {
  float r = 0;
  for (const PhysicsCollider* c : solids_) {
    float ri = c->InnerRadius();
    // Keeps the smallest positive radius: 0, 0.5 and 0.2 give 0.2. The result is 0 when no solid
    // has one.
    if (ri > 0 && (r == 0 || ri < r)) r = ri;
  }
  return r;
}

void PhysicsBody::ApplyMotionSettings() {
  btVector3 inertia(0, 0, 0);
  if (!kinematic_) {
    if (solids_.empty()) inertia = btVector3(1, 1, 1) * (0.1f * mass_);
    else body_->getCollisionShape()->calculateLocalInertia(mass_, inertia);
    inertia *= inertiaScale_;
  }
  body_->setMassProps(kinematic_ ? 0 : mass_, inertia);
  // The flags are read after setMassProps, because a mass of 0 makes Bullet mark the body static;
  // a kinematic body must carry only the kinematic flag.
  int flags = body_->getCollisionFlags() & ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT);
  if (kinematic_) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
  body_->setCollisionFlags(flags);
  body_->updateInertiaTensor();
  if (kinematic_) {
    body_->setLinearVelocity(btVector3(0, 0, 0));
    body_->setAngularVelocity(btVector3(0, 0, 0));
    body_->forceActivationState(DISABLE_DEACTIVATION);
  } else if (body_->getActivationState() == DISABLE_DEACTIVATION) {
    // Bullet's plain setActivationState cannot leave DISABLE_DEACTIVATION, so a body turning
    // dynamic again has to be forced.
    body_->forceActivationState(ACTIVE_TAG);
  }
  ApplyGravity();
  const float inner = InnerRadius();
  if (continuous_ && !kinematic_ && inner > 0) {
    // Sweep once a sub-step moves the body by half its inner radius; the
    // swept sphere fills the shape, so a grazing hit is not missed either.
    body_->setCcdMotionThreshold(0.5f * inner);
    body_->setCcdSweptSphereRadius(inner);
  } else {
    // A threshold of 0 switches Bullet's swept motion off.
    body_->setCcdMotionThreshold(0);
  }
}

void PhysicsBody::ApplyGravity() {
  body_->setGravity(useGravity_ && !kinematic_ ? ToBt(scene_.gravity()) : btVector3(0, 0, 0));
}

void PhysicsBody::SetLayer(int layer) {
  if (layer == layer_) return;
  layer_ = layer;
  RemoveFromWorld();  // pairs are chosen again on the way back
  AddToWorld();
}

Vec3 PhysicsBody::position() const { return ToVec(body_->getWorldTransform().getOrigin()); }
Quat PhysicsBody::rotation() const { return ToQuat(body_->getWorldTransform().getRotation()); }

void PhysicsBody::SetPose(Vec3 position, Quat rotation, bool wake) {
  btTransform t = ToBt(position, rotation.Normalized());
  body_->setWorldTransform(t);
  // Both transforms move together, so Bullet finds no distance between them to turn into velocity.
  body_->setInterpolationWorldTransform(t);
  // The world-axis inertia depends on the rotation just set.
  body_->updateInertiaTensor();
  if (inWorld_) scene_.world().updateSingleAabb(body_.get());
  if (wake) WakeUp();
  // WakeUp returns early for a kinematic body, so the followers are moved here in every case.
  SyncFollowers();
}

Vec3 PhysicsBody::velocity() const { return ToVec(body_->getLinearVelocity()); }
Vec3 PhysicsBody::angularVelocity() const { return ToVec(body_->getAngularVelocity()); }

void PhysicsBody::SetVelocity(Vec3 v) {
  if (kinematic_) return;
  body_->setLinearVelocity(ToBt(v));
  // Setting a zero velocity does not wake a sleeping body.
  if (v.SqrLength() > 0) WakeUp();
}

void PhysicsBody::SetAngularVelocity(Vec3 w) {
  if (kinematic_) return;
  body_->setAngularVelocity(ToBt(w));
  if (w.SqrLength() > 0) WakeUp();
}

void PhysicsBody::AddForce(Vec3 force, ForceMode mode, Space space) {
  if (kinematic_) return;
  // The force is turned to world axes at the call; later rotation does not steer it.
  if (space == Space::Self) force = rotation() * force;
  if (mode == ForceMode::Impulse) body_->applyCentralImpulse(ToBt(force));
  else stepForce_ += force;
  if (force.SqrLength() > 0) WakeUp();
}

void PhysicsBody::SetMass(float mass) {
  mass_ = std::max(mass, 1e-7f);
  ApplyMotionSettings();
}

void PhysicsBody::SetInertiaScale(float k) {
  // Zero or a negative scale falls back to 1.
  inertiaScale_ = k > 0 ? k : 1;
  ApplyMotionSettings();
}

void PhysicsBody::SetUseGravity(bool on) {
  useGravity_ = on;
  ApplyGravity();
}

void PhysicsBody::SetKinematic(bool on) {
  if (on == kinematic_) return;
  kinematic_ = on;
  // Bullet sorts bodies by kind when they are added and PairFilter tests isKinematic, so the
  // change is made outside the world.
  RemoveFromWorld();
  ApplyMotionSettings();
  AddToWorld();
}

void PhysicsBody::SetContinuous(bool on) {
  continuous_ = on;
  ApplyMotionSettings();
}

bool PhysicsBody::IsSleeping() const { return body_->getActivationState() == ISLAND_SLEEPING; }

void PhysicsBody::Sleep() {
  if (kinematic_) return;
  body_->setLinearVelocity(btVector3(0, 0, 0));
  body_->setAngularVelocity(btVector3(0, 0, 0));
  body_->setActivationState(ISLAND_SLEEPING);
  SyncFollowers();
}

void PhysicsBody::WakeUp() {
  if (kinematic_) return;
  body_->activate(true);
  SyncFollowers();
}

bool PhysicsBody::simulated() const { return inWorld_ && !kinematic_; }

void PhysicsBody::ApplyDrag(float dt) {
  if (IsSleeping()) return;
  // With drag 2 and dt 0.02 the factor is 0.96; with drag 100 it would be -1, and the limit of 0
  // stops the body instead of reversing it.
  body_->setLinearVelocity(body_->getLinearVelocity() * std::max(0.0f, 1 - drag_ * dt));
  body_->setAngularVelocity(body_->getAngularVelocity() * std::max(0.0f, 1 - angularDrag_ * dt));
}

void PhysicsBody::BeginSubStep() {
  // One awake sub-step is enough to count as moved, even if the body falls asleep later in the
  // step.
  moved_ = moved_ || !IsSleeping();
  preVelocity_ = velocity();
  prePosition_ = position();
  preRotation_ = rotation();
  if (stepForce_.SqrLength() > 0) body_->applyCentralForce(ToBt(stepForce_));
}

void PhysicsBody::EndSubStep() {
  btVector3 w = body_->getAngularVelocity();
  float len = w.length();
  // Scales the vector and keeps its axis: a spin of 20 with a limit of 7 is multiplied by 0.35.
  if (len > maxAngularVelocity_) body_->setAngularVelocity(w * (maxAngularVelocity_ / len));
  // If the body fell asleep in this sub-step, followersAwake_ is still true, so the followers get
  // one last update that puts them to sleep too.
  if (!IsSleeping() || followersAwake_) SyncFollowers();  // a sleeping body's followers stay put
}

void PhysicsBody::SyncFollowers() {
  if (followers_.empty()) return;
  const bool asleep = IsSleeping();
  followersAwake_ = !asleep;
  for (PhysicsCollider* f : followers_) {
    btCollisionObject* o = f->ownObject();
    o->setActivationState(asleep ? ISLAND_SLEEPING : ACTIVE_TAG);
    f->SyncObject();
    if (inWorld_) scene_.world().updateSingleAabb(o);
  }
}

Vec3 PhysicsBody::contactVelocity() const { return simulated() ? preVelocity_ : velocity(); }

PhysicsCollider* PhysicsBody::SolidAt(int childIndex) const {
  if (solids_.empty()) return nullptr;
  // Child indices only mean something for the compound. With a directly used shape, or an index
  // out of range, the first solid is the answer.
  if (body_->getCollisionShape() == compound_.get() && childIndex >= 0 &&
      childIndex < static_cast<int>(solids_.size()))
    return solids_[static_cast<std::size_t>(childIndex)];
  return solids_[0];
}

PhysicsBody* PhysicsBody::FromObject(const btCollisionObject* object) {
  if (object->getUserIndex() == kBodyObjectTag) return static_cast<PhysicsBody*>(object->getUserPointer());
  if (object->getUserIndex() == kColliderObjectTag)
    return static_cast<const PhysicsCollider*>(object->getUserPointer())->body();
  return nullptr;
}

}  // namespace engine
