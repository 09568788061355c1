// The contact trigger on a training ball's first child. On the thrown ball
// it records what the ball touches for the scoring: another ball by its
// "Ecol" collider, or the ground, whose first contact it also marks.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/physics/physics_listener.h"

namespace game {

class ELogic;

class EColBoule final : public engine::Component, public engine::PhysicsListener {
 public:
  engine::Ref<ELogic> elo;

 protected:
  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
