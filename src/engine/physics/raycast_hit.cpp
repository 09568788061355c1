/*
 * Reaches a hit's scene object through its collider, which must be set.
 */
#include "engine/physics/raycast_hit.h"

#include "engine/physics/collider.h"

namespace engine {

SceneObject& RaycastHit::object() const { return collider->object(); }

}  // namespace engine
