// The carreau detector's trigger: the ball in hand entering it is stopped
// dead where the ball it hit was.
#pragma once

#include "engine/core/component.h"
#include "engine/physics/physics_listener.h"

namespace game {

class Carreau : public engine::Component, public engine::PhysicsListener {
 protected:
  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
