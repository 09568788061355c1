// A capsule collider: radius, height end to end and the axis it runs along
// (0 x, 1 y, 2 z), in the object's units. The height follows the
// scale of its axis, the radius the larger of the other two.
#pragma once

#include "engine/physics/collider.h"

namespace engine {

class CapsuleCollider : public Collider {
 public:
  float radius() const { return radius_; }
  void SetRadius(float r);
  float height() const { return height_; }
  void SetHeight(float h);
  int direction() const { return direction_; }
  void SetDirection(int axis);

 protected:
  ColliderShape WorldShape(Vec3 scale) const override;

 private:
  float radius_ = 0.5f;
  float height_ = 2;
  int direction_ = 1;
};

}  // namespace engine
