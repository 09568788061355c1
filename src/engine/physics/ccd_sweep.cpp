/*
 * Filters what a convex sweep may hit, first by object and then by surface direction, and leaves
 * the base class to record the nearest remaining hit.
 */
#include "engine/physics/ccd_sweep.h"

namespace engine {

CcdSweep::CcdSweep(btCollisionObject& body, const btVector3& from, const btVector3& to,
                   btOverlappingPairCache& pairs, btDispatcher& dispatcher, btScalar allowedPenetration)
    : ClosestConvexResultCallback(from, to),
      body_(body),
      pairs_(pairs),
      dispatcher_(dispatcher),
      allowedPenetration_(allowedPenetration) {}

// Applies the same broadphase and dispatcher filters as ordinary contacts, so a body is not
// stopped by something it would pass through.
bool CcdSweep::needsCollision(btBroadphaseProxy* proxy) const {
  const auto* other = static_cast<const btCollisionObject*>(proxy->m_clientObject);
  if (other == &body_ || !other->hasContactResponse()) return false;
  if (!pairs_.needsBroadphaseCollision(proxy, body_.getBroadphaseHandle())) return false;
  return dispatcher_.needsCollision(&body_, other) && dispatcher_.needsResponse(&body_, other);
}

btScalar CcdSweep::addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) {
  // Returning 1 rejects the hit without touching m_closestHitFraction, so another surface can
  // still be recorded.
  if (result.m_hitCollisionObject == &body_ || !result.m_hitCollisionObject->hasContactResponse()) return 1;
  // The motion is in world space, so the normal must be as well before the two are compared.
  btVector3 normal = normalInWorldSpace
                         ? result.m_hitNormalLocal
                         : result.m_hitCollisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
  // Motion that barely closes on the surface is sliding along it.
  if (normal.dot(m_convexToWorld - m_convexFromWorld) >= -allowedPenetration_) return 1;
  return ClosestConvexResultCallback::addSingleResult(result, normalInWorldSpace);
}

}  // namespace engine
