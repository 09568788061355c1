// Bullet sweep callback that lists the triggers a fast body's shape passed
// through during a sub-step, which a thin trigger would otherwise miss.
#pragma once

#include <vector>

#include <btBulletCollisionCommon.h>

namespace engine {

class PairFilter;
class PhysicsCollider;

class TriggerSweep : public btCollisionWorld::ConvexResultCallback {
 public:
  TriggerSweep(const PairFilter& filter, const btCollisionObject& mover, std::vector<PhysicsCollider*>& hits)
      : filter_(filter), mover_(mover), hits_(hits) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override;
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override;

 private:
  const PairFilter& filter_;
  const btCollisionObject& mover_;
  std::vector<PhysicsCollider*>& hits_;
};

}  // namespace engine
