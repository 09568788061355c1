/*
 * Turns the radius, kept in object units, into a world-space sphere, and calls ShapeChanged after
 * each change of radius.
 */
#include "engine/physics/sphere_collider.h"

#include <algorithm>
#include <cmath>

namespace engine {

void SphereCollider::SetRadius(float r) {
  radius_ = r;
  ShapeChanged();
}

ColliderShape SphereCollider::WorldShape(Vec3 s) const {
  // A mirrored axis counts by its size: radius 0.5 under scale (1, -3, 2) gives 1.5.
  return ColliderShape::Sphere(radius_ * std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)}));
}

}  // namespace engine
