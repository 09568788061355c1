// A solid contact that began, as one side of it sees it. Valid during the
// callback only.
#pragma once

#include "engine/core/vec.h"

namespace engine {

class Collider;
class Rigidbody;
class SceneObject;

struct Collision {
  Collider& collider;     // the other collider
  Vec3 relativeVelocity;  // this side's body minus the other's, as they met
  Vec3 point;             // first contact point
  Vec3 normal;            // from the other side toward this one

  SceneObject& object() const;
  Rigidbody* rigidbody() const;  // the other side's body, if it has one
};

}  // namespace engine
