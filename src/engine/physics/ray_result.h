// The first collider a ray hit.
#pragma once

#include <cstdint>
#include <limits>

#include "engine/core/vec.h"

namespace engine {

class PhysicsCollider;

inline constexpr float kInfiniteDistance = std::numeric_limits<float>::infinity();
inline constexpr std::uint32_t kAllLayers = ~0u;

struct RayResult {
  PhysicsCollider* collider = nullptr;
  Vec3 point;
  Vec3 normal;
  float distance = 0;
  Vec2 uv;  // mesh colliders with texture coordinates only
};

}  // namespace engine
