// A simulated body on a scene object. The object's transform is the body's
// pose: setting the transform teleports the body, and each physics step
// writes the body's pose back. Its colliders are those on its object and on
// children that have no body of their own.
#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/physics/physics_body.h"
#include "engine/physics/physics_settings.h"

namespace engine {

class Physics;

enum class CollisionDetection {
  Discrete,    // sub-steps only
  Continuous,  // fast motion is swept, so thin or small bodies are not skipped
};

class Rigidbody : public Component {
 public:
  float mass() const { return mass_; }
  void SetMass(float mass);
  bool useGravity() const { return useGravity_; }
  void SetUseGravity(bool on);
  bool isKinematic() const { return kinematic_; }
  void SetKinematic(bool on);
  // v <- v * max(0, 1 - drag * dt) each physics step; the same for spin.
  float drag() const { return drag_; }
  void SetDrag(float drag);
  float angularDrag() const { return angularDrag_; }
  void SetAngularDrag(float drag);
  float maxAngularVelocity() const { return maxAngularVelocity_; }
  void SetMaxAngularVelocity(float w);
  // Multiplies the moment of inertia its colliders give it as solids.
  float inertiaScale() const { return inertiaScale_; }
  void SetInertiaScale(float k);
  CollisionDetection collisionDetection() const { return detection_; }
  void SetCollisionDetection(CollisionDetection mode);

  Vec3 velocity() const;
  void SetVelocity(Vec3 v);
  Vec3 angularVelocity() const;  // rad/s, world axes
  void SetAngularVelocity(Vec3 w);
  void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
  // In the body's own axes.
  void AddRelativeForce(Vec3 force, ForceMode mode = ForceMode::Force);

  bool IsSleeping() const;
  void Sleep();
  void WakeUp();
  // The transform as it stands taken by the body at once, asleep or not as
  // it was: a change of pose that is no move.
  void TakePoseAsIs();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Physics;

  // The body, moved first to where the transform was put since the last step.
  PhysicsBody* Live();
  bool TeleportPending() const;

  Physics* physics_ = nullptr;
  PhysicsBody* body_ = nullptr;
  std::uint64_t poseVersion_ = 0;  // transform version the body's pose matches
  float mass_ = 1;
  bool useGravity_ = true;
  bool kinematic_ = false;
  float drag_ = 0;
  float angularDrag_ = 0.05f;
  float maxAngularVelocity_ = PhysicsSettings{}.defaultMaxAngularVelocity;
  float inertiaScale_ = 1;
  CollisionDetection detection_ = CollisionDetection::Continuous;
  Vec3 velocity_;  // kept while the body is out of the world
  Vec3 angularVelocity_;
};

}  // namespace engine
