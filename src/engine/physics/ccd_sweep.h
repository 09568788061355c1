// Bullet sweep callback for continuous collision: the nearest solid a fast
// body's swept sphere would meet, skipping itself, triggers, filtered pairs
// and surfaces it only slides along.
#pragma once

#include <btBulletDynamicsCommon.h>

namespace engine {

class CcdSweep : public btCollisionWorld::ClosestConvexResultCallback {
 public:
  CcdSweep(btCollisionObject& body, const btVector3& from, const btVector3& to, btOverlappingPairCache& pairs,
           btDispatcher& dispatcher, btScalar allowedPenetration);

  bool needsCollision(btBroadphaseProxy* proxy) const override;
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override;

 private:
  btCollisionObject& body_;
  btOverlappingPairCache& pairs_;
  btDispatcher& dispatcher_;
  btScalar allowedPenetration_;
};

}  // namespace engine
