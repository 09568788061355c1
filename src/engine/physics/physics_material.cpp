/*
 * Merges the surface values of two touching colliders into the figures one contact uses.
 */
#include "engine/physics/physics_material.h"

#include <algorithm>

namespace engine {

// The higher-ranked rule wins from either side, so swapping the materials changes nothing: Average
// against Maximum with 0.2 and 0.8 gives 0.8.
float PhysicsMaterial::Combine(PhysicsCombine a, PhysicsCombine b, float x, float y) {
  switch (std::max(a, b)) {  // the enum is declared in rank order
    case PhysicsCombine::Average: return (x + y) * 0.5f;
    case PhysicsCombine::Minimum: return std::min(x, y);
    case PhysicsCombine::Multiply: return x * y;
    case PhysicsCombine::Maximum: return std::max(x, y);
  }
  return (x + y) * 0.5f;
}

CombinedMaterial CombinedMaterial::Of(const PhysicsMaterial& a, const PhysicsMaterial& b) {
  return {PhysicsMaterial::Combine(a.frictionCombine, b.frictionCombine, a.dynamicFriction, b.dynamicFriction),
          PhysicsMaterial::Combine(a.frictionCombine, b.frictionCombine, a.staticFriction, b.staticFriction),
          PhysicsMaterial::Combine(a.bounceCombine, b.bounceCombine, a.bounciness, b.bounciness)};
}

}  // namespace engine
