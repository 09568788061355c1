// The bodies of BouchonBase, included only by the .cpp that instantiates it
// for its mode.
#pragma once

#include "engine/core/engine.h"
#include "engine/physics/rigidbody.h"
#include "play/bouchon_base.h"
#include "play/modele_lancer.h"

namespace game {

template <ControleurPartie C>
void BouchonBase<C>::Awake() {
  Main = engine().Find("Main");
  principal = Main ? Main->template GetComponent<C>() : nullptr;
}

template <ControleurPartie C>
void BouchonBase<C>::Start() {
  rb = this->template GetComponent<engine::Rigidbody>();
  Prepare();
  if (rb) {
    rb->SetAngularDrag(C::kRegles.angularDragBouchon);
    rb->SetCollisionDetection(engine::CollisionDetection::Continuous);
  }
  Pret();
}

template <ControleurPartie C>
void BouchonBase<C>::Shoot() {
  if (!viseur) viseur = engine().Find("Viseur");
  if (!rb || !viseur) return;
  rb->SetUseGravity(true);
  const float d = engine::Vec3::Distance(viseur->transform().position(), transform().position());
  rb->AddRelativeForce(ModeleLancer::ImpulsionBouchon(d), engine::ForceMode::Impulse);
  C::Lancer = true;
  ApresJet();
}

}  // namespace game
