/*
 * Adapts the shared ball code to the tutorial: Vise prepares the throw's error from the reticle,
 * and ApresJet clears the aiming aids and hands over to the controller.
 */
#include "tutorial/boule_tuto.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "play/boule_base_impl.h"
#include "play/modele_lancer.h"
#include "tutorial/carreau_tuto.h"
#include "tutorial/viseur_tuto.h"

namespace game {

template class BouleBase<PrincipalTuto>;

// Leaving out the first letters lets both "Blanche" and "blanche" match.
bool BouleTuto::Blanche() const { return object().name().find("anc") != std::string::npos; }

void BouleTuto::AdditionneDetecteur(engine::SceneObject& sphere) { sphere.AddComponent<CarreauTuto>(); }

void BouleTuto::AvantTir() { engine::Log::Info("Shoot"); }

Jet BouleTuto::Vise(float distance, bool pointe) {
  Jet jet{distance, pointe};
  const ViseurTuto* reticule = viseur ? viseur->GetComponent<ViseurTuto>() : nullptr;
  // Without a reticle, or with its scale fixed, the jet keeps its default error.
  if (!reticule || reticule->ScaleFixe) return jet;
  // The circle's current size sets the error; a missing circle counts as 0.
  const float s = reticule->CercleViseur ? reticule->CercleViseur->transform().localScale().x : 0;
  if (pointe) {
    jet.erreur = ModeleLancer::ErreurPointeJoueur(s);
  } else {
    jet.erreur = ModeleLancer::ErreurTirJoueur(s);
    engine::Log::Info("rond.transform.localScale.x ", s);
  }
  return jet;
}

// Without a controller nothing is done, not even stopping the reticle's tweens.
void BouleTuto::ApresJet() {
  if (!principal) return;
  VoisinsTuto::Appelle(principal->voisins.CacheTirePointe);
  VoisinsTuto::Appelle(principal->voisins.DestroyFleche);
  if (ViseurTuto* v = viseur ? viseur->GetComponent<ViseurTuto>() : nullptr) v->StopTweens();
  principal->LanceSleep();
}

}  // namespace game
