// The bodies of CarreauBase, included only by the .cpp that instantiates it
// for its mode.
#pragma once

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "play/carreau_base.h"
#include "profile/device_services.h"
#include "profile/progression.h"

namespace game {

template <ControleurPartie C>
void CarreauBase<C>::OnTriggerEnter(engine::Collider& other) {
  // The ball may carry its sphere on a child: the body is the ball.
  engine::SceneObject* bec = C::bec.get();
  const engine::Rigidbody* corps = other.attachedRigidbody();
  if (!bec || (corps ? &corps->object() : &other.object()) != bec) return;
  // Phones only, and only with the player's vibrations on.
  DeviceServices* device = engine().template GetSystem<DeviceServices>();
  if (device && device->identity().mobile() && Progression::Vibrations) device->vibration().Vibrate();
  const float ici = transform().position().x, balle = bec->transform().position().x;
  const bool droite = C::kRegles.droiteSiDetecteurAGauche ? ici <= balle : ici >= balle;
  engine::Log::Info("Carreau de ", bec->name(), " sur ", object().name(), " vers la droite ", droite ? "True" : "False");
  if (auto* boule = bec->template GetComponent<BouleBase<C>>()) Touche(*boule, droite);
}

}  // namespace game
