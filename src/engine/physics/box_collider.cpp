/*
 * Halves the scaled edge lengths for the shape, and each size change requests a rebuild.
 */
#include "engine/physics/box_collider.h"

#include <cmath>

namespace engine {

void BoxCollider::SetSize(Vec3 size) {
  size_ = size;
  ShapeChanged();
}

// fabs keeps extents positive under mirroring: edge 2 at scale -3 gives 3.
ColliderShape BoxCollider::WorldShape(Vec3 s) const {
  return ColliderShape::Box({std::fabs(size_.x * s.x) * 0.5f, std::fabs(size_.y * s.y) * 0.5f,
                             std::fabs(size_.z * s.z) * 0.5f});
}

}  // namespace engine
