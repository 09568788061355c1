// What a physics step reports: triggers entered, stayed in and left, and
// solid contacts that began.
#pragma once

#include "engine/core/vec.h"

namespace engine {

class PhysicsCollider;

enum class ContactKind { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter };

struct ContactEvent {
  ContactKind kind;
  // Triggers: a is the trigger, b the other collider. Collisions: either order.
  PhysicsCollider* a;
  PhysicsCollider* b;
  // Collisions: velocity of a's body minus b's just before they met, the
  // first contact point and its normal pointing from b toward a.
  Vec3 relativeVelocity;
  Vec3 point;
  Vec3 normal;
};

}  // namespace engine
