/*
 * Decides which hits count while Bullet casts a ray, and remembers the nearest. needsCollision
 * drops whole objects before the exact test; addSingleResult then resolves a hit to one collider
 * and checks it again, since a body's parts can differ in layer.
 */
#include "engine/physics/ray_query.h"

#include "engine/physics/bullet_math.h"
#include "engine/physics/physics_collider.h"

namespace engine {

bool RayQuery::Accepts(const PhysicsCollider& c) const {
  if (c.isTrigger() && !includeTriggers_) return false;
  // Layer 3 needs bit 3, so a mask of 8 lets it through. The layer must lie between 0 and 31 for
  // the shift.
  if (!((layerMask_ >> c.layer()) & 1u)) return false;
  return !c.Contains(origin_);
}

bool RayQuery::needsCollision(btBroadphaseProxy* proxy) const {
  const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
  if (!o->hasContactResponse() && !includeTriggers_) return false;
  // A body's parts are judged one by one in addSingleResult.
  if (o->getUserIndex() == kColliderObjectTag) return Accepts(*static_cast<const PhysicsCollider*>(o->getUserPointer()));
  return o->getUserIndex() == kBodyObjectTag;
}

btScalar RayQuery::addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) {
  // Compound bodies name their part, meshes their triangle, in the same slot.
  const int index = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
  PhysicsCollider* c = PhysicsCollider::FromObject(r.m_collisionObject, index);
  // Returning the old fraction keeps Bullet looking as far as before, so a refused hit does not
  // hide one behind it.
  if (!c || r.m_hitFraction >= m_closestHitFraction || !Accepts(*c)) return m_closestHitFraction;
  m_closestHitFraction = r.m_hitFraction;
  m_collisionObject = r.m_collisionObject;
  collider_ = c;
  btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                   : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
  normal_ = ToVec(n.safeNormalize());
  triangle_ = c->shape().kind == ShapeKind::Mesh ? index : -1;
  return m_closestHitFraction;
}

}  // namespace engine
