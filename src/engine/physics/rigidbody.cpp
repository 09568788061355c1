/*
 * Keeps a component's physics settings and hands them to its body while it has one. Setters store
 * the value first, so it is kept even when body_ is null. Calls that depend on the pose go through
 * Live, which has the physics system sync the transform before the body is used.
 */
#include "engine/physics/rigidbody.h"

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/physics/physics.h"

namespace engine {

void Rigidbody::OnEnable() {
  physics_ = &Physics::Of(engine());
  physics_->AddBody(*this);
}

void Rigidbody::OnDisable() {
  // physics_ is set in OnEnable; without that there is nothing to remove.
  if (physics_) physics_->RemoveBody(*this);
}

PhysicsBody* Rigidbody::Live() {
  if (body_) physics_->SyncPose(*this);
  return body_;
}

// A transform version other than the recorded one means that the transform has changed since the
// body last took its pose.
bool Rigidbody::TeleportPending() const { return body_ && transform().version() != poseVersion_; }

void Rigidbody::SetMass(float mass) {
  mass_ = mass;
  if (body_) body_->SetMass(mass);
}

void Rigidbody::SetUseGravity(bool on) {
  useGravity_ = on;
  if (body_) body_->SetUseGravity(on);
}

void Rigidbody::SetKinematic(bool on) {
  kinematic_ = on;
  if (PhysicsBody* b = Live()) b->SetKinematic(on);
}

void Rigidbody::SetDrag(float drag) {
  drag_ = drag;
  if (body_) body_->SetDrag(drag);
}

void Rigidbody::SetAngularDrag(float drag) {
  angularDrag_ = drag;
  if (body_) body_->SetAngularDrag(drag);
}

void Rigidbody::SetMaxAngularVelocity(float w) {
  maxAngularVelocity_ = w;
  if (body_) body_->SetMaxAngularVelocity(w);
}

void Rigidbody::SetInertiaScale(float k) {
  inertiaScale_ = k;
  if (body_) body_->SetInertiaScale(k);
}

void Rigidbody::SetCollisionDetection(CollisionDetection mode) {
  detection_ = mode;
  if (body_) body_->SetContinuous(mode == CollisionDetection::Continuous);
}

// The body's own speed counts while it exists; the stored one may be older, as simulation does not
// pass through the setters.
Vec3 Rigidbody::velocity() const { return body_ ? body_->velocity() : velocity_; }
Vec3 Rigidbody::angularVelocity() const { return body_ ? body_->angularVelocity() : angularVelocity_; }

void Rigidbody::SetVelocity(Vec3 v) {
  velocity_ = v;
  if (PhysicsBody* b = Live()) b->SetVelocity(v);
}

void Rigidbody::SetAngularVelocity(Vec3 w) {
  angularVelocity_ = w;
  if (PhysicsBody* b = Live()) b->SetAngularVelocity(w);
}

void Rigidbody::AddForce(Vec3 force, ForceMode mode) {
  // Without a body the force is dropped, not kept for later.
  if (PhysicsBody* b = Live()) b->AddForce(force, mode, Space::World);
}

void Rigidbody::AddRelativeForce(Vec3 force, ForceMode mode) {
  if (PhysicsBody* b = Live()) b->AddForce(force, mode, Space::Self);
}

bool Rigidbody::IsSleeping() const {
  return body_ && !TeleportPending() && body_->IsSleeping();  // a teleport wakes it
}

void Rigidbody::Sleep() {
  if (PhysicsBody* b = Live()) b->Sleep();
}

void Rigidbody::TakePoseAsIs() {
  if (!body_) return;
  body_->SetPose(transform().position(), transform().rotation(), false);
  // Recording the version makes TeleportPending false until the transform changes again.
  poseVersion_ = transform().version();
}

void Rigidbody::WakeUp() {
  if (PhysicsBody* b = Live()) b->WakeUp();
}

}  // namespace engine
