// One collider of a physics world: its shape, surface, layer and whether it
// is a trigger. A solid collider attached to a body is part of the body's
// shape; any other collider (static, trigger, or mesh) is a Bullet object of
// its own, following its body when it has one.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/quat.h"
#include "engine/physics/collider_shape.h"
#include "engine/physics/physics_material.h"

class btCollisionObject;
class btCollisionShape;
class btTriangleIndexVertexArray;

namespace engine {

class PhysicsBody;

// What the user index of each Bullet object we make says it points to.
inline constexpr int kBodyObjectTag = 1;
inline constexpr int kColliderObjectTag = 2;

struct ColliderDesc {
  ColliderShape shape;
  Vec3 position;  // relative to the body when attached, else in the world
  Quat rotation;
  PhysicsMaterial material;
  int layer = 0;
  bool trigger = false;
  void* user = nullptr;
};

class PhysicsCollider {
 public:
  PhysicsCollider(std::uint32_t id, const ColliderDesc& desc, PhysicsBody* body);
  ~PhysicsCollider();
  PhysicsCollider(const PhysicsCollider&) = delete;
  PhysicsCollider& operator=(const PhysicsCollider&) = delete;

  std::uint32_t id() const { return id_; }
  PhysicsBody* body() const { return body_; }
  bool isTrigger() const { return trigger_; }
  int layer() const { return layer_; }
  const ColliderShape& shape() const { return desc_; }
  const PhysicsMaterial& material() const { return material_; }
  void SetMaterial(const PhysicsMaterial& m) { material_ = m; }
  void* user() const { return user_; }

  // Pose relative to the body (attached) or to the world (static).
  Vec3 localPosition() const { return localPosition_; }
  Quat localRotation() const { return localRotation_; }
  void WorldPose(Vec3& position, Quat& rotation) const;
  // A world point in the collider's own frame.
  Vec3 WorldToLocal(Vec3 worldPoint) const;
  // Whether a world point lies inside the solid (meshes have no inside).
  bool Contains(Vec3 worldPoint) const;
  // Radius of the largest sphere the shape surely holds around its centre.
  float InnerRadius() const;

  btCollisionShape& bulletShape() const { return *shape_; }
  btCollisionObject* ownObject() const { return object_.get(); }
  // Colliders that are a Bullet object of their own.
  bool standsAlone() const { return !body_ || trigger_ || desc_.kind == ShapeKind::Mesh; }

  // The collider an object's contact or ray hit is about; childIndex names
  // the part of a compound body shape.
  static PhysicsCollider* FromObject(const btCollisionObject* object, int childIndex);

 private:
  friend class PhysicsScene;
  friend class PhysicsBody;

  void BuildShape();
  void SetLocalPose(Vec3 position, Quat rotation) { localPosition_ = position; localRotation_ = rotation; }
  void SyncObject();  // moves the own object to the world pose

  std::uint32_t id_;
  ColliderShape desc_;
  PhysicsBody* body_;
  Vec3 localPosition_;
  Quat localRotation_;
  PhysicsMaterial material_;
  int layer_;
  bool trigger_;
  void* user_;
  std::vector<float> meshVertices_;
  std::vector<int> meshIndices_;
  std::unique_ptr<btTriangleIndexVertexArray> meshArray_;
  std::unique_ptr<btCollisionShape> shape_;
  std::unique_ptr<btCollisionObject> object_;
};

}  // namespace engine
