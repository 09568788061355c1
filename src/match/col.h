// An out-of-play volume of the court: a ball that enters it leaves the
// mène; the jack that enters it leaves play.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/physics/physics_listener.h"

namespace engine {
class SceneObject;
}

namespace game {

class Col : public engine::Component, public engine::PhysicsListener {
 public:
  engine::Ref<engine::SceneObject> Main;

 protected:
  void Awake() override;
  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
