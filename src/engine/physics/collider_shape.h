// The geometry of one collider in world units (scale already applied).
#pragma once

#include <memory>

#include "engine/core/vec.h"
#include "engine/physics/collision_mesh.h"

namespace engine {

enum class ShapeKind { Sphere, Box, Capsule, Mesh };

struct ColliderShape {
  ShapeKind kind = ShapeKind::Sphere;
  float radius = 0.5f;             // sphere, capsule
  Vec3 halfExtents{0.5f, 0.5f, 0.5f};  // box
  float height = 2.0f;             // capsule, end to end
  int axis = 1;                    // capsule: 0 x, 1 y, 2 z
  std::shared_ptr<const CollisionMesh> mesh;
  Vec3 meshScale{1, 1, 1};

  static ColliderShape Sphere(float r) {
    ColliderShape s;
    s.radius = r;
    return s;
  }
  static ColliderShape Box(Vec3 half) {
    ColliderShape s;
    s.kind = ShapeKind::Box;
    s.halfExtents = half;
    return s;
  }
  static ColliderShape Capsule(float r, float h, int ax) {
    ColliderShape s;
    s.kind = ShapeKind::Capsule;
    s.radius = r;
    s.height = h;
    s.axis = ax;
    return s;
  }
  static ColliderShape Mesh(std::shared_ptr<const CollisionMesh> m, Vec3 scale) {
    ColliderShape s;
    s.kind = ShapeKind::Mesh;
    s.mesh = std::move(m);
    s.meshScale = scale;
    return s;
  }
};

}  // namespace engine
