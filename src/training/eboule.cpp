#include "training/eboule.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/physics/rigidbody.h"
#include "play/boule_base_impl.h"
#include "training/e_carreau.h"
#include "training/e_logic.h"

namespace game {

template class BouleBase<EJeu>;

using engine::Log;
using engine::SceneObject;

void Eboule::Awake() { rb = GetComponent<engine::Rigidbody>(); }

void Eboule::Update() {
  if (!elo) {
    Log::Warning("elo == null");
    if (SceneObject* main = engine().Find("Main"))
      elo = main->GetComponent<ELogic>();
    else
      Log::Info("Main null???");
  }
  BouleBase::Update();
  if (elo && elo->etat != ELogic::Etat::Air && Swooo::trace)
    if (Swooo* s = elo->Swoosh.get()) s->Clean();
}

void Eboule::OnTriggerEnter(engine::Collider& other) {
  const engine::Rigidbody* corps = other.attachedRigidbody();
  SceneObject& o = other.object();
  if (elo && elo->etat == ELogic::Etat::Air && corps && EJeu::Bec == &corps->object() && rb)
    if (SonsManageur* sons = EJeu::SonsActifs()) sons->PlayCarreau(boule_detail::Somme(rb->velocity()));
  // A landing is the ball entering the ground's volume; the ground's solid
  // box met by the ball's own contact trigger would land it twice.
  if (o.name() == "sol" && !other.isTrigger()) return;
  BouleBase::OnTriggerEnter(other);
}

void Eboule::FreinAuSol() {
  if (!elo) return;
  if (rb->drag() == 0)
    rb->SetDrag(elo->Resistance);
  else if (type == Type::Obstacle && rb->drag() != 1)
    rb->SetDrag(1);
}

// A shot goes at the reticle; a pointed ball at the tip of the arrow, the
// first child of the reticle's second child.
SceneObject* Eboule::Visee() {
  SceneObject* v = elo ? elo->Viseur.get() : nullptr;
  if (!v || EJeu::Tir) return v;
  const engine::Transform& t = v->transform();
  if (t.childCount() < 2 || t.GetChild(1)->childCount() < 1) return nullptr;
  return &t.GetChild(1)->GetChild(0)->object();
}

void Eboule::AdditionneDetecteur(SceneObject& sphere) { sphere.AddComponent<ECarreau>(); }

// The error follows the circle's size at the release, whatever the reticle.
Jet Eboule::Vise(float distance, bool pointe) {
  const SceneObject* cercle = elo ? elo->CercleVis.get() : nullptr;
  const float s = cercle ? cercle->transform().localScale().x : 0;
  Jet jet{distance, pointe};
  jet.erreur = pointe ? ModeleLancer::ErreurPointeJoueur(s) : ModeleLancer::ErreurTirJoueur(s);
  return jet;
}

void Eboule::ApresJet() {
  EJeu::Effet = !EJeu::Tir;  // a spin swipe for a pointed ball only
  if (elo) elo->ChangeEtat(ELogic::Etat::Air);
}

}  // namespace game
