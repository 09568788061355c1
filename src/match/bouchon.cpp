/*
 * Drives the solo match's jack from its preparation to its rest. Prepare clears leftover borders
 * before spawning new ones, and Pret calls the computer in while Principal::Commence is false.
 * Update then watches the body: in motion it tests the limits, and on the first frame asleep it
 * settles the throw and drops the borders.
 */
#include "match/bouchon.h"

#include "engine/core/engine.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "match/ia_principal.h"
#include "match/message.h"
#include "match/viseur.h"
#include "play/bouchon_base_impl.h"

namespace game {

template class BouchonBase<Principal>;

namespace {
constexpr float kZRepos = -1.8f;
constexpr float kZMasse = -1.7f;
}  // namespace

void Bouchon::Awake() {
  BouchonBase::Awake();
  message = Main ? Main->GetComponent<Message>() : nullptr;
  Lourd = false;
}

void Bouchon::Prepare() {
  IA = engine().Find("IA");
  for (engine::SceneObject* b : engine().FindAllWithTag("bordure")) engine().DestroyImmediate(*b);
  bordures = engine().Spawn(PrefabBordures);
}

void Bouchon::Pret() {
  if (!Principal::Commence)
    if (IAPrincipal* ia = IA ? IA->GetComponent<IAPrincipal>() : nullptr) ia->Dropped();
  if (principal) principal->CiblePlanOff();
}

void Bouchon::Update() {
  if (!rb) return;
  const engine::Vec3 p = transform().position();
  if (!rb->IsSleeping()) {
    move = true;
    // The zone only counts while both sides still hold three balls: at z 7 the jack is past 6.89
    // and refused, but later in the mène it plays on until z 7.9.
    if (HorsZone(p) && Principal::ResteBlanc == 3 && Principal::ResteNoir == 3) {
      if (Principal::TentativesBouchon > 1) {
        transform().SetPosition(kPlaceImposee);
        rb->SetVelocity({});
        Principal::TentativesBouchon = 0;
      } else {
        if (principal) principal->BouchonHorsLimite();
        DetruitBordures();
        engine().Destroy(object());
      }
    } else if (p.y < 0 || p.z > kHorsJeuZ) {
      Sortie();
    }
  } else if (move) {
    // Cleared so that this branch runs once per motion, not on each frame asleep.
    move = false;
    if (p.z > kZRepos) {
      Principal::TentativesBouchon = 1;
      DetruitBordures();
    }
    if (rb->mass() != 1 && p.z > kZMasse) rb->SetMass(1);
  }
}

void Bouchon::Sortie() {
  object().SetActive(false);
  engine().Destroy(object());
  if (principal) principal->SortieBouchon();
}

void Bouchon::DetruitBordures() {
  if (bordures) engine().Destroy(*bordures);
}

void Bouchon::ApresJet() {
  if (principal) principal->CheckSleep();
  if (Viseur* v = viseur->GetComponent<Viseur>()) v->Cache();
}

}  // namespace game
