// Bullet ray callback that keeps the nearest collider on the wanted layers,
// skipping triggers unless asked for and any collider holding the origin.
#pragma once

#include <cstdint>

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletCollisionCommon.h>

#include "engine/core/vec.h"

namespace engine {

class PhysicsCollider;

class RayQuery : public btCollisionWorld::RayResultCallback {
 public:
  RayQuery(Vec3 origin, std::uint32_t layerMask, bool includeTriggers)
      : origin_(origin), layerMask_(layerMask), includeTriggers_(includeTriggers) {
    m_flags = btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;  // the default is off by millimetres
  }

  bool needsCollision(btBroadphaseProxy* proxy) const override;
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override;

  PhysicsCollider* collider() const { return collider_; }
  Vec3 normal() const { return normal_; }
  int triangle() const { return triangle_; }

 private:
  bool Accepts(const PhysicsCollider& c) const;

  Vec3 origin_;
  std::uint32_t layerMask_;
  bool includeTriggers_;
  PhysicsCollider* collider_ = nullptr;
  Vec3 normal_;
  int triangle_ = -1;
};

}  // namespace engine
