// A half-line from an origin along a unit direction, as cameras cast them
// through screen points and the physics module traces them.
#pragma once

#include "engine/core/vec.h"

namespace engine {

struct Ray {
  Vec3 origin;
  Vec3 direction;  // unit length
  Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
