/*
 * Gathers the triggers a convex sweep meets into the caller's list: needsCollision admits only
 * triggers that the filter allows for the mover, and addSingleResult turns each hit into its
 * collider.
 */
#include "engine/physics/trigger_sweep.h"

#include <algorithm>

#include "engine/physics/pair_filter.h"
#include "engine/physics/physics_collider.h"

namespace engine {

bool TriggerSweep::needsCollision(btBroadphaseProxy* proxy) const {
  const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
  return PairFilter::IsTrigger(o) && filter_.Allows(&mover_, o);
}

btScalar TriggerSweep::addSingleResult(btCollisionWorld::LocalConvexResult& r, bool) {
  PhysicsCollider* c = PhysicsCollider::FromObject(r.m_hitCollisionObject, -1);
  // One collider can be hit more than once in a sweep, and the list may already hold it from
  // before, so it is added only when absent.
  if (c && std::find(hits_.begin(), hits_.end(), c) == hits_.end()) hits_.push_back(c);
  return m_closestHitFraction;  // keep going: every trigger on the way counts
}

}  // namespace engine
