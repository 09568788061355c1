// Which pairs of Bullet objects may touch: something must move, a body's
// own parts never meet, two triggers raise nothing, the layers must collide,
// and a solid pair needs a dynamic body.
#pragma once

#include <btBulletCollisionCommon.h>

#include "engine/physics/layer_matrix.h"

namespace engine {

class PairFilter : public btOverlapFilterCallback {
 public:
  explicit PairFilter(const LayerMatrix& layers) : layers_(layers) {}
  bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
  bool Allows(const btCollisionObject* a, const btCollisionObject* b) const;

  static bool IsTrigger(const btCollisionObject* o) { return !o->hasContactResponse(); }

 private:
  const LayerMatrix& layers_;
};

}  // namespace engine
