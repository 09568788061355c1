/*
 * Decides from the tags and user pointers on two Bullet objects whether they may form a pair, with
 * the cheap ownership tests before the layer and motion tests.
 */
#include "engine/physics/pair_filter.h"

#include "engine/physics/physics_body.h"
#include "engine/physics/physics_collider.h"

namespace engine {

namespace {

int LayerOf(const btCollisionObject* o) {
  if (o->getUserIndex() == kBodyObjectTag) return static_cast<const PhysicsBody*>(o->getUserPointer())->layer();
  return static_cast<const PhysicsCollider*>(o->getUserPointer())->layer();
}

// A collider's own object is not dynamic here, even when the body it follows is.
bool IsDynamicBody(const btCollisionObject* o) {
  return o->getUserIndex() == kBodyObjectTag && !static_cast<const PhysicsBody*>(o->getUserPointer())->isKinematic();
}

}  // namespace

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
  return Allows(static_cast<const btCollisionObject*>(a->m_clientObject),
                static_cast<const btCollisionObject*>(b->m_clientObject));
}

bool PairFilter::Allows(const btCollisionObject* a, const btCollisionObject* b) const {
  const PhysicsBody* ba = PhysicsBody::FromObject(a);
  const PhysicsBody* bb = PhysicsBody::FromObject(b);
  if (!ba && !bb) return false;
  if (ba == bb) return false;
  const bool ta = IsTrigger(a), tb = IsTrigger(b);
  if (ta && tb) return false;
  if (!layers_.Collides(LayerOf(a), LayerOf(b))) return false;
  // Two kinematic bodies, or a kinematic one against a static solid, are refused; with one trigger
  // in the pair they pass.
  if (!ta && !tb && !IsDynamicBody(a) && !IsDynamicBody(b)) return false;
  return true;
}

}  // namespace engine
