/*
 * Both accessors go through the other side's collider, so it must still exist.
 */
#include "engine/physics/collision.h"

#include "engine/physics/collider.h"

namespace engine {

SceneObject& Collision::object() const { return collider.object(); }
Rigidbody* Collision::rigidbody() const { return collider.attachedRigidbody(); }

}  // namespace engine
