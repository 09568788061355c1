// The carreau detector's trigger, whatever the mode: the ball in hand
// entering it is stopped dead where the ball it hit was.
#pragma once

#include "engine/core/component.h"
#include "engine/physics/physics_listener.h"
#include "play/boule_base.h"
#include "play/controleur_partie.h"

namespace game {

template <ControleurPartie C>
class CarreauBase : public engine::Component, public engine::PhysicsListener {
 protected:
  void OnTriggerEnter(engine::Collider& other) override;

  // What the ball in hand does on a carreau; the once-per-throw response by
  // default.
  virtual void Touche(BouleBase<C>& boule, bool droite) { boule.Carreau(droite); }
};

}  // namespace game
