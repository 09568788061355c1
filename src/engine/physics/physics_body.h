// One rigid body of a physics world. Its pose is the pose of the object it
// moves; its solid colliders form its shape. Drag is our own law, applied
// once per fixed step: v <- v * max(0, 1 - drag * dt).
#pragma once

#include <memory>
#include <vector>

#include "engine/core/quat.h"
#include "engine/core/transform.h"

class btRigidBody;
class btCompoundShape;
class btCollisionObject;

namespace engine {

class PhysicsScene;
class PhysicsCollider;

enum class ForceMode {
  Force,    // acts through the next fixed step: velocity change = force * dt / mass
  Impulse,  // at once: velocity change = impulse / mass
};

struct BodyDesc {
  Vec3 position;
  Quat rotation;
  float mass = 1;
  bool useGravity = true;
  bool kinematic = false;
  int layer = 0;
};

class PhysicsBody {
 public:
  PhysicsBody(PhysicsScene& scene, const BodyDesc& desc);
  ~PhysicsBody();
  PhysicsBody(const PhysicsBody&) = delete;
  PhysicsBody& operator=(const PhysicsBody&) = delete;

  int layer() const { return layer_; }
  void SetLayer(int layer);

  Vec3 position() const;
  Quat rotation() const;
  // A teleport: no velocity is derived from it. Wakes the body.
  void SetPose(Vec3 position, Quat rotation, bool wake = true);

  Vec3 velocity() const;
  void SetVelocity(Vec3 v);
  Vec3 angularVelocity() const;  // rad/s, world axes
  void SetAngularVelocity(Vec3 w);
  // World axes (Space::World) or the body's own axes (Space::Self).
  void AddForce(Vec3 force, ForceMode mode = ForceMode::Force, Space space = Space::World);

  float mass() const { return mass_; }
  void SetMass(float mass);
  bool useGravity() const { return useGravity_; }
  void SetUseGravity(bool on);
  bool isKinematic() const { return kinematic_; }
  void SetKinematic(bool on);
  float drag() const { return drag_; }
  void SetDrag(float d) { drag_ = d < 0 ? 0 : d; }
  float angularDrag() const { return angularDrag_; }
  void SetAngularDrag(float d) { angularDrag_ = d < 0 ? 0 : d; }
  float maxAngularVelocity() const { return maxAngularVelocity_; }
  void SetMaxAngularVelocity(float w) { maxAngularVelocity_ = w < 0 ? 0 : w; }
  // The moment of inertia as a multiple of the one its shape has when solid
  // and uniform: above 1 the mass sits toward the outside, as in a shell.
  float inertiaScale() const { return inertiaScale_; }
  void SetInertiaScale(float k);
  // Swept motion for fast bodies so they cannot pass through thin ones.
  bool continuous() const { return continuous_; }
  void SetContinuous(bool on);

  bool IsSleeping() const;
  void Sleep();
  void WakeUp();
  // Whether the last step moved it (it was awake in some sub-step).
  bool MovedLastStep() const { return moved_; }

  const std::vector<PhysicsCollider*>& solids() const { return solids_; }
  // The solid collider a contact or ray names by its compound child index.
  PhysicsCollider* SolidAt(int childIndex) const;
  // Velocity when the current sub-step began: what a new contact met.
  Vec3 contactVelocity() const;
  btRigidBody& bullet() const { return *body_; }
  // The body an object belongs to: itself, or a collider following it.
  static PhysicsBody* FromObject(const btCollisionObject* object);

 private:
  friend class PhysicsScene;

  bool simulated() const;  // dynamic and in the world
  void Rebuild();          // shape, mass and inertia from the solid colliders
  void ApplyMotionSettings();
  void ApplyGravity();
  void AddToWorld();
  void RemoveFromWorld();
  float InnerRadius() const;
  void ApplyDrag(float dt);
  void BeginSubStep();
  void EndSubStep();
  void ClearStepForce() { stepForce_ = {}; }
  void SyncFollowers();

  PhysicsScene& scene_;
  int layer_;
  float mass_;
  bool useGravity_;
  bool kinematic_;
  bool continuous_ = true;
  float drag_ = 0;
  float angularDrag_ = 0.05f;
  float maxAngularVelocity_;
  float inertiaScale_ = 1;
  Vec3 stepForce_;
  Vec3 preVelocity_;
  Vec3 prePosition_;
  Quat preRotation_;
  std::vector<PhysicsCollider*> solids_;     // compound child order
  std::vector<PhysicsCollider*> followers_;  // triggers and meshes moving with the body
  std::unique_ptr<btCompoundShape> compound_;
  std::unique_ptr<btRigidBody> body_;
  bool inWorld_ = false;
  bool moved_ = false;
  bool followersAwake_ = false;
};

}  // namespace engine
