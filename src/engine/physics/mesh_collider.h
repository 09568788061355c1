// A collider made of a mesh's triangles, in the object's units and scale.
// It collides with bodies but never moves one: on a body it is carried
// along like a trigger. Ray hits on it report texture coordinates.
#pragma once

#include <memory>

#include "engine/physics/collider.h"
#include "engine/physics/collision_mesh.h"

namespace engine {

class MeshCollider : public Collider {
 public:
  const std::shared_ptr<const CollisionMesh>& mesh() const { return mesh_; }
  void SetMesh(std::shared_ptr<const CollisionMesh> mesh);

 protected:
  ColliderShape WorldShape(Vec3 scale) const override { return ColliderShape::Mesh(mesh_, scale); }

 private:
  std::shared_ptr<const CollisionMesh> mesh_;
};

}  // namespace engine
