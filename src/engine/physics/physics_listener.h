// Mixin for components that want trigger and collision callbacks. The
// physics system finds it by dynamic_cast on the components of both objects
// of a pair (and of the bodies their colliders belong to).
#pragma once

namespace engine {

class Collider;
struct Collision;

class PhysicsListener {
 public:
  virtual ~PhysicsListener() = default;
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerStay(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
  virtual void OnCollisionEnter(const Collision& /*collision*/) {}
};

}  // namespace engine
