#include "training/e_jeu.h"

#include "engine/core/scene_object.h"
#include "profile/sons_manageur.h"
#include "training/e_logic.h"

namespace game {

ELogic* EJeu::Actif() {
  const Eboule* b = Bec ? Bec->GetComponent<Eboule>() : nullptr;
  return b ? b->elo.get() : nullptr;
}

SonsManageur* EJeu::SonsActifs() {
  const ELogic* e = Actif();
  return e && e->Sons ? e->Sons->GetComponent<SonsManageur>() : nullptr;
}

float EJeu::Resistance(bool) {
  const ELogic* e = Actif();
  return e ? e->Resistance : 0;
}

float EJeu::Rebond(bool) {
  const ELogic* e = Actif();
  return e ? e->Rebond : 0;
}

}  // namespace game
