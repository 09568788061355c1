// What a raycast of the physics system hit. The collider pointer is valid
// until the collider goes; keep a Ref to it to hold on longer.
#pragma once

#include <cstdint>

#include "engine/core/vec.h"

namespace engine {

class Collider;
class SceneObject;

// Every layer but 2, the one rays skip unless a mask names it.
inline constexpr std::uint32_t kDefaultRaycastLayers = ~(1u << 2);

struct RaycastHit {
  Vec3 point;
  Vec3 normal;
  float distance = 0;
  Vec2 textureCoord;  // mesh colliders with texture coordinates only
  Collider* collider = nullptr;
  int layer = 0;

  SceneObject& object() const;
};

}  // namespace engine
