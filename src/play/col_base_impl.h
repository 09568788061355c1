// The bodies of ColBase, included only by the .cpp that instantiates it for
// its mode.
#pragma once

#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "play/col_base.h"

namespace game {

template <ControleurPartie C>
void ColBase<C>::Awake() {
  if (!Main) Main = engine().Find("Main");
}

template <ControleurPartie C>
void ColBase<C>::OnTriggerEnter(engine::Collider& other) {
  Sort(other.object());
}

template <ControleurPartie C>
void ColBase<C>::Sort(engine::SceneObject& entrant) {
  engine().Destroy(entrant);
}

}  // namespace game
