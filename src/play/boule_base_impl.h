// The bodies of BouleBase, included only by the .cpp that instantiates it
// for its mode.
#pragma once

#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "play/boule_base.h"
#include "play/pointeur.h"
#include "play/swooo.h"
#include "profile/sons_manageur.h"

namespace game {

namespace boule_detail {
inline float Somme(engine::Vec3 v) { return v.x + v.y + v.z; }
}  // namespace boule_detail

template <ControleurPartie C>
void BouleBase<C>::Start() {
  Main = engine().Find("Main");
  principal = Main ? Main->template GetComponent<C>() : nullptr;
  viseur = engine().Find("Viseur");
  rb = this->template GetComponent<engine::Rigidbody>();
  startSwoosh = moveSwoosh = swoosh = {};
  oneTrace = false;
  Prepare();
  RegleCorps();
  Pret();
  C::Effet = false;
}

template <ControleurPartie C>
void BouleBase<C>::RegleCorps() {
  if (!rb) return;
  rb->SetAngularDrag(R().angularDragBoule);
  rb->SetDrag(0);
}

template <ControleurPartie C>
void BouleBase<C>::Sort() {
  engine().Destroy(object());
}

template <ControleurPartie C>
bool BouleBase<C>::Eveille() {
  return !rb->IsSleeping();
}

template <ControleurPartie C>
void BouleBase<C>::Update() {
  if (!rb) return;
  const engine::Vec3 p = transform().position();
  if (Eveille()) {
    Surveille(p);
    move = true;
    if (p.y < R().horsJeuY || p.z > R().horsJeuZ) {
      Sort();
      return;
    }
    if (principal && p.z > R().zTraces) principal->Trace(p);
    Enregistre(p);
  } else {
    move = false;
  }
  if (C::EnMouvement() && !EnMain()) {
    const engine::Vec3 v = rb->velocity();
    const float vitesse = std::fabs(v.x) + std::fabs(v.y) + std::fabs(v.z);
    if (vitesse > oldVelo && vitesse > R().seuilSonChoc)
      if (SonsManageur* sons = C::SonsActifs()) sons->PlayCarreau(vitesse);
    oldVelo = vitesse;
  } else {
    oldVelo = 0;
  }
}

// The player's spin swipe, in fractions of the screen, while the ball flies.
template <ControleurPartie C>
void BouleBase<C>::Enregistre(engine::Vec3 p) {
  if (!move || p.y < R().hauteurEffet || p.z <= R().zDebutEffet || !Swooo::trace) return;
  const engine::Vec2 m = Pointeur::Position(engine()), ecran = engine().screen().size();
  const engine::Vec2 pos{m.x / ecran.x, m.y / ecran.y};
  if (startSwoosh.SqrLength() < 1e-10f) {
    startSwoosh = moveSwoosh = pos;
  } else {
    moveSwoosh = pos;
    swoosh = pos - startSwoosh;
  }
}

template <ControleurPartie C>
void BouleBase<C>::OnTriggerEnter(engine::Collider& other) {
  const bool sol = R().coucheVolumeSol < 0 ? other.object().name() == "sol"
                                            : other.object().layer() == R().coucheVolumeSol;
  if (!rb || (!sol && !R().effetAuPremierDeclencheur)) return;
  if (sol) FreinAuSol();
  if (oneTrace) return;
  if (!R().rouleSeulLance || EnMain())
    if (SonsManageur* sons = C::SonsActifs()) sons->PlayRoule();
  oneTrace = true;
  C::Effet = false;
  swoosh = swoosh * (R().facteurEffet * C::Resistance(Blanche()));
  _AddForce(swoosh);
}

template <ControleurPartie C>
void BouleBase<C>::FreinAuSol() {
  if (rb->drag() != 0) return;
  const bool blanche = Blanche();
  rb->SetDrag(EnMain() && C::Pointe(blanche) && C::AuTour(blanche) ? C::Resistance(blanche) : 1);
}

template <ControleurPartie C>
void BouleBase<C>::_AddForce(engine::Vec2 mvt) {
  if (rb) rb->AddForce({mvt.x * R().forceEffet.x, 0, mvt.y * R().forceEffet.y}, engine::ForceMode::Force);
}

template <ControleurPartie C>
void BouleBase<C>::Shoot() {
  if (C::Fin || !rb || !Lancable()) return;
  AvantTir();

  engine::SceneObject* p = Visee();
  vis = p;
  float d = 0;
  if (p)
    d = engine::Vec3::Distance(p->transform().position(), transform().position());
  else
    engine::Log::Warning("Bug pas de vis!");

  const Jet jet = Vise(d, Pointe());
  AvantJet(jet);
  if (JetIci()) Jette(jet.Impulsion());
  C::Effet = true;
  C::Lancer = true;
  ApresJet();
}

template <ControleurPartie C>
void BouleBase<C>::Jette(engine::Vec3 impulsion) {
  rb->SetUseGravity(true);
  carreau_ = false;
  rb->AddRelativeForce(impulsion, engine::ForceMode::Impulse);
}

// The shooting mark, else the landing mark of the pointing mark; a shot
// goes at the reticle itself.
template <ControleurPartie C>
engine::SceneObject* BouleBase<C>::Visee() {
  engine::SceneObject* p = engine().Find("ViseurTir(Clone)");
  if (!p && engine().Find("ViseurPointe(Clone)")) p = engine().Find("vis");
  if (!p) engine::Log::Warning("--- pb viseur ---");
  if (!C::Pointe(Blanche())) p = engine().Find("Viseur");
  return p;
}

// A point-sized trigger just in front of the resting ball, on the side the
// thrower looks from: a shot that comes straight at the ball passes it.
template <ControleurPartie C>
void BouleBase<C>::AjouteDetecteur() {
  if (EnMain()) return;
  engine::SceneObject& detecteur = engine().CreateObject("detecteur", &object());
  detecteur.SetTag("detecteur");
  detecteur.transform().SetLocalPosition({});
  if (C::mainCam) detecteur.transform().LookAt(C::mainCam->transform().position());
  engine::SceneObject& sphere = engine().CreateObject("Sphere", &detecteur);
  sphere.SetLayer(R().coucheDetecteur);
  sphere.transform().SetLocalPosition({0, 0, R().avanceDetecteur});
  const float t = R().tailleDetecteur;
  sphere.transform().SetLocalScale({t, t, t});
  sphere.template AddComponent<engine::SphereCollider>().SetTrigger(true);
  AdditionneDetecteur(sphere);
}

// The detector is reported as the shot reaches the ball it sits on, and the
// contact between the two is solved only in the next physics step: the
// response waits for that step (a wait begun in a physics callback ends
// with the current step), so that the ball hit is knocked away first.
template <ControleurPartie C>
void BouleBase<C>::Carreau(bool droite) {
  if (carreau_) return;
  carreau_ = true;
  StartRoutine(ApresChoc(droite));
}

template <ControleurPartie C>
engine::Routine BouleBase<C>::ApresChoc(bool droite) {
  co_await engine::NextPhysicsStep();
  co_await engine::NextPhysicsStep();
  CarreauSurPlace(droite);
}

template <ControleurPartie C>
void BouleBase<C>::CarreauSurPlace(bool droite) {
  for (engine::SceneObject* d : engine().FindAllWithTag("detecteur")) engine().Destroy(*d);
  if (!rb) return;
  const float v = boule_detail::Somme(rb->velocity());
  if (v <= R().seuilCarreau) return;
  if (R().sonAuCarreau)
    if (SonsManageur* sons = C::SonsActifs()) sons->PlayCarreau(v);
  rb->SetVelocity({});
  RebondCarreau(droite);
}

template <ControleurPartie C>
void BouleBase<C>::RebondCarreau(bool droite) {
  const float k = 1 - C::Rebond(Blanche());
  const float x = droite ? engine::Random::Range(0.0f, k) : engine::Random::Range(-k, 0.0f);
  const float z = engine::Random::Range(0.0f, k);
  _AddForce({R().forceRebond.x * x, R().forceRebond.y * z});
}

}  // namespace game
