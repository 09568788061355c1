// The bodies of BouchonBase, included only by the .cpp that instantiates it
// for its mode.
#pragma once

#include "engine/core/engine.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "play/bouchon_base.h"
#include "play/modele_lancer.h"

namespace game {

// Looks up the controller in Awake so that the hooks run from Start can already use it; principal
// stays null when there is no Main object or it carries no C.
template <ControleurPartie C>
void BouchonBase<C>::Awake() {
  Main = engine().Find("Main");
  principal = Main ? Main->template GetComponent<C>() : nullptr;
}

// The body is bound before Prepare, so the hook can use it, and the drag and collision mode
// written afterwards override what it set there.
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

// Only the distance sizes the impulse; its direction follows the jack's own orientation.
template <ControleurPartie C>
void BouchonBase<C>::Shoot() {
  if (!viseur) viseur = engine().Find("Viseur");
  if (!rb || !viseur) return;
  const float d = engine::Vec3::Distance(viseur->transform().position(), transform().position());
  const engine::Vec3 impulsion = ModeleLancer::ImpulsionBouchon(d);
  if (AvantJet(impulsion)) Jette(impulsion);
}

// Needs rb bound, which Shoot checks before calling. Lancer is set before ApresJet, so the hook
// sees the throw as begun.
template <ControleurPartie C>
void BouchonBase<C>::Jette(engine::Vec3 impulsion) {
  rb->SetUseGravity(true);
  rb->AddRelativeForce(impulsion, engine::ForceMode::Impulse);
  C::Lancer = true;
  ApresJet();
}

template <ControleurPartie C>
void BouchonBase<C>::SetPhysicMat(bool tire) {
  Lourd = tire;
  const float masse = tire ? masseLourd : PhysiqueBoules::kMasseBouchon;
  const engine::PhysicsMaterial& mat = tire ? matTire : matNormal;
  if (rb && rb->mass() != masse) rb->SetMass(masse);
  if (sc && !(sc->material() == mat)) sc->SetMaterial(mat);
}

}  // namespace game
