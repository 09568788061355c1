// An out-of-play volume of a court, whatever the mode: what enters it leaves
// play. The mode's volume says what leaving means for it.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/physics/physics_listener.h"
#include "play/controleur_partie.h"

namespace engine {
class SceneObject;
}

namespace game {

template <ControleurPartie C>
class ColBase : public engine::Component, public engine::PhysicsListener {
 public:
  engine::Ref<engine::SceneObject> Main;

 protected:
  void Awake() override;
  void OnTriggerEnter(engine::Collider& other) override;

  // The controller on Main, if any.
  C* Controleur() const { return Main ? Main->template GetComponent<C>() : nullptr; }
  // The entering object leaves play; removed by default.
  virtual void Sort(engine::SceneObject& entrant);
};

}  // namespace game
