/*
 * Fills in the shared ball's hooks for the solo match, from readying a ball to the steps around
 * its throw. Vise only describes a throw in a Jet: distance, kind and error. AvantJet sets the
 * jack and detectors for that kind, and ApresJet stops the reticle, then calls the rest check and
 * the overhead camera's wait. The side comes from the object's name, and the hooks share the
 * match's state through Principal's static members.
 */
#include "match/boule.h"

#include <algorithm>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/physics/rigidbody.h"
#include "match/bouchon.h"
#include "match/cam_plan.h"
#include "match/carreau.h"
#include "play/ia_noms.h"
#include "match/ia_principal.h"
#include "match/ia_propose.h"
#include "match/viseur.h"
#include "play/boule_base_impl.h"
#include "profile/progression.h"
#include "profile/sons_manageur.h"

namespace game {

template class BouleBase<Principal>;

using engine::Log;

bool Boule::Blanche() const { return IANoms::Blanche(object()); }

void Boule::Prepare() {
  IA = engine().Find("IA");
  for (engine::SceneObject* b : engine().FindAllWithTag("bordure")) engine().DestroyImmediate(*b);
}

void Boule::Pret() {
  if (IANoms::Noire(object()))
    if (IAPrincipal* ia = IA ? IA->GetComponent<IAPrincipal>() : nullptr) ia->Dropped();
  if (!CamPlan::CamPlanOn)
    if (SonsManageur* sons = Principal::SonsActifs()) sons->BaisseCommentairesFond();
}

// A ball set moving by the shot lightens the jack again.
void Boule::Surveille(engine::Vec3 p) {
  if (EnMain() || p.z <= 0) return;
  // The jack is searched by its copy's name only while no reference is held, which spares a scene
  // search on later calls.
  if (!bouch)
    if (engine::SceneObject* coch = engine().Find(Principal::kCopieBouchon)) bouch = coch->GetComponent<Bouchon>();
  if (bouch && bouch->Lourd && boule_detail::Somme(rb->velocity()) > 0.01f) {
    Log::Warning("****Leger*****");
    bouch->SetPhysicMat(false);
  }
}

void Boule::Sort() {
  // Out of the match's list before the base class's own Sort runs, so that code reached from there
  // no longer finds this ball in it.
  if (principal) std::erase(principal->Boules, engine::Ref<engine::SceneObject>(&object()));
  BouleBase::Sort();
}

void Boule::AdditionneDetecteur(engine::SceneObject& sphere) { sphere.AddComponent<game::Carreau>(); }

void Boule::AvantTir() {
  if (!CamPlan::CamPlanOn)
    if (SonsManageur* sons = Principal::SonsActifs()) sons->BaisseCommentairesFond();
}

// The player's error follows the reticle's circle; the computer's its level,
// its ball set and the throw it chose.
Jet Boule::Vise(float distance, bool pointe) {
  const Viseur* reticule = viseur ? viseur->GetComponent<Viseur>() : nullptr;
  // A reticle of fixed scale means a throw without error. With no reticle at all the error is
  // still computed, from a circle of 0.
  const bool sansErreur = reticule && reticule->ScaleFixe;
  const float cercle = reticule && reticule->CercleViseur ? reticule->CercleViseur->transform().localScale().x : 0;
  const IAPropose* propose = IA ? IA->GetComponent<IAPropose>() : nullptr;
  const std::string solution = propose ? propose->Solution : std::string();
  Jet jet{distance, pointe};
  if (sansErreur) return jet;
  if (Blanche())
    jet.erreur = pointe ? ModeleLancer::ErreurPointeJoueur(cercle) : ModeleLancer::ErreurTirJoueur(cercle);
  else if (pointe)
    jet.erreur = ModeleLancer::ErreurPointeIA(Progression::Level, IAPrincipal::PrecisionIA, Principal::choixJ2,
                                              solution, jet.longueur);
  else
    jet.erreur = ModeleLancer::ErreurTirIA(IAPrincipal::PrecisionIA, solution, 0, jet.longueur);
  return jet;
}

void Boule::AvantJet(const Jet& jet) {
  if (!principal) return;
  // The detectors are for a shot only, while the jack is set for both kinds, so a point also
  // undoes what an earlier shot asked of it.
  if (!jet.pointe) principal->AjouteDetecteur();
  principal->RegleBouchon(!jet.pointe);
}

void Boule::ApresJet() {
  if (viseur)
    if (Viseur* v = viseur->GetComponent<Viseur>()) v->StopTweens();
  if (principal) principal->CheckSleep();
  if (CamPlan* plan = Principal::camPlan ? Principal::camPlan->GetComponent<CamPlan>() : nullptr) plan->LanceWaitMove();
}

}  // namespace game
