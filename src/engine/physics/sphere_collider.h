// A sphere collider: its radius in the object's units grows with the
// largest axis of the object's scale.
#pragma once

#include "engine/physics/collider.h"

namespace engine {

class SphereCollider : public Collider {
 public:
  float radius() const { return radius_; }
  void SetRadius(float r);

 protected:
  ColliderShape WorldShape(Vec3 scale) const override;

 private:
  float radius_ = 0.5f;
};

}  // namespace engine
