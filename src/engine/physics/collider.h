// A collider on a scene object: solid or a trigger, with a surface
// material, on its object's layer. It belongs to the nearest body on its
// object or above it, and is static without one. Shapes follow the object's
// scale.
#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/physics/collider_shape.h"
#include "engine/physics/physics_material.h"

namespace engine {

class Physics;
class PhysicsCollider;
class Rigidbody;

class Collider : public Component {
 public:
  bool isTrigger() const { return trigger_; }
  void SetTrigger(bool on);
  const PhysicsMaterial& material() const { return material_; }
  void SetMaterial(const PhysicsMaterial& m);
  Rigidbody* attachedRigidbody() const { return attached_; }
  // Where the shape sits, in the object's own units.
  Vec3 center() const { return center_; }
  void SetCenter(Vec3 c);

 protected:
  void OnEnable() override;
  void OnDisable() override;

  // The shape in world units for the object's scale.
  virtual ColliderShape WorldShape(Vec3 scale) const = 0;
  // Subclasses call this when their shape changes.
  void ShapeChanged();

 private:
  friend class Physics;

  Physics* physics_ = nullptr;
  PhysicsCollider* handle_ = nullptr;
  Rigidbody* attached_ = nullptr;
  bool rebuild_ = true;
  std::uint64_t poseVersion_ = 0;  // transform version its pose was taken at
  Vec3 builtScale_;
  int builtLayer_ = 0;
  bool trigger_ = false;
  PhysicsMaterial material_;
  Vec3 center_;
};

}  // namespace engine
