/*
 * Scales the capsule by its own axis, and setters request a rebuild.
 */
#include "engine/physics/capsule_collider.h"

#include <algorithm>
#include <cmath>

namespace engine {

void CapsuleCollider::SetRadius(float r) {
  radius_ = r;
  ShapeChanged();
}

void CapsuleCollider::SetHeight(float h) {
  height_ = h;
  ShapeChanged();
}

void CapsuleCollider::SetDirection(int axis) {
  // Clamping keeps the scale lookup in bounds: axis 5 becomes 2.
  direction_ = std::clamp(axis, 0, 2);
  ShapeChanged();
}

ColliderShape CapsuleCollider::WorldShape(Vec3 s) const {
  const float a[3] = {std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)};
  const float along = a[direction_];
  // For direction 1 and scale (2, 3, 1), along is 3 and across is 2.
  const float across = std::max(a[(direction_ + 1) % 3], a[(direction_ + 2) % 3]);
  return ColliderShape::Capsule(radius_ * across, height_ * along, direction_);
}

}  // namespace engine
