// Turns the contacts of each sub-step into the step's reports. A pair
// counts as touching in a step when it touched after any of its sub-steps
// (or a fast body swept through a trigger); comparing with the previous
// step gives enter, stay and exit.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/physics/contact_event.h"

class btDispatcher;
class btPersistentManifold;

namespace engine {

class PhysicsCollider;

class ContactTracker {
 public:
  // After each sub-step.
  void Gather(btDispatcher& dispatcher);
  void AddTriggerTouch(PhysicsCollider& trigger, PhysicsCollider& other);
  // At the end of the step: the reports, in a stable order.
  void Finish(std::vector<ContactEvent>& out);
  // A destroyed collider leaves without an exit report.
  void Forget(const PhysicsCollider& collider);
  void Clear();

 private:
  struct Touch {
    std::uint32_t first, second;  // trigger first; else the lower id first
    PhysicsCollider* a;
    PhysicsCollider* b;
    bool trigger;
    Vec3 relativeVelocity, point, normal;
  };
  static bool Before(const Touch& x, const Touch& y) {
    return x.first != y.first ? x.first < y.first : x.second < y.second;
  }
  bool WasTouching(std::uint32_t first, std::uint32_t second) const;
  void ReadManifold(const btPersistentManifold& manifold, bool trigger0, bool trigger1);

  std::vector<Touch> current_;
  std::vector<Touch> previous_;  // sorted
};

}  // namespace engine
