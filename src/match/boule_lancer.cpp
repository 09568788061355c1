// Boule: the throw of the ball in hand.
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/physics/rigidbody.h"
#include "match/boule.h"
#include "match/cam_plan.h"
#include "match/ia_principal.h"
#include "match/ia_propose.h"
#include "match/principal.h"
#include "match/viseur.h"
#include "play/modele_lancer.h"
#include "profile/progression.h"
#include "profile/sons_manageur.h"

namespace game {

using engine::Log;
using engine::SceneObject;

// Measures the distance to the aim, turns it into a single impulse through ModeleLancer, applies
// it, then sets the throw flags and calls the rest check and the camera's wait. Without a body, or
// once the match is over, it returns before touching anything.
void Boule::Shoot() {
  if (Principal::Fin || !rb) return;
  if (!CamPlan::CamPlanOn)
    if (SonsManageur* sons = Principal::SonsActifs()) sons->BaisseCommentairesFond();

  // The aim: the shooting mark, else the landing mark of the pointing mark;
  // a shot goes at the reticle itself.
  SceneObject* p = engine().Find("ViseurTir(Clone)");
  if (!p && engine().Find("ViseurPointe(Clone)")) p = engine().Find("vis");
  if (!p) Log::Warning("--- pb viseur ---");
  const bool blanche = Blanche();
  if ((blanche && !Principal::BlancPointe) || (!blanche && !Principal::NoirPointe)) p = engine().Find("Viseur");
  vis = p;
  // Stays 0 when no aim is found: the throw is still made, with that distance.
  float d = 0;
  if (p)
    d = engine::Vec3::Distance(p->transform().position(), transform().position());
  else
    Log::Warning("Bug pas de vis!");

  // Gravity goes on before the impulse, since a body without it would leave in a straight line.
  rb->SetUseGravity(true);
  carreau_ = false;
  const Viseur* reticule = viseur ? viseur->GetComponent<Viseur>() : nullptr;
  const bool sansErreur = reticule && reticule->ScaleFixe;
  const float cercle = reticule && reticule->CercleViseur ? reticule->CercleViseur->transform().localScale().x : 0;
  const IAPropose* propose = IA ? IA->GetComponent<IAPropose>() : nullptr;
  const std::string solution = propose ? propose->Solution : std::string();
  // The aim above read its flag by the ball's name, this line by MonTour. The two agree as long as
  // the ball in hand belongs to the side whose turn it is.
  const bool pointe = Principal::MonTour ? Principal::BlancPointe : Principal::NoirPointe;

  engine::Vec3 impulsion;
  if (pointe) {
    if (principal) principal->RegleBouchon(false);
    float allonge = ModeleLancer::AllongePointe(d);
    float x = 0;
    if (!sansErreur)
      x = blanche ? ModeleLancer::ErreurPointeJoueur(cercle)
                  : ModeleLancer::ErreurPointeIA(Progression::Level, IAPrincipal::PrecisionIA, Principal::choixJ2,
                                                 solution, allonge);
    impulsion = ModeleLancer::ImpulsionPointe(d, x, allonge);
  } else {
    const float levee = ModeleLancer::LeveeTir(d);
    // Starts equal to levee and goes to the computer's error model only, so a white ball or an
    // errorless throw is sent with two equal lifts.
    float levee2 = levee;
    float x = 0;
    if (!sansErreur)
      x = blanche ? ModeleLancer::ErreurTirJoueur(cercle)
                  : ModeleLancer::ErreurTirIA(IAPrincipal::PrecisionIA, solution, levee, levee2);
    if (principal) {
      principal->AjouteDetecteur();
      principal->RegleBouchon(true);
    }
    impulsion = ModeleLancer::ImpulsionTir(d, x, levee, levee2);
  }
  // Applied after RegleBouchon, so the jack is already set for this kind of throw when the ball
  // leaves.
  rb->AddRelativeForce(impulsion, engine::ForceMode::Impulse);

  // Both flags are up before the calls below, which therefore run with the throw marked as under
  // way.
  Principal::Effet = true;
  Principal::Lancer = true;
  if (viseur)
    if (Viseur* v = viseur->GetComponent<Viseur>()) v->StopTweens();
  if (principal) principal->CheckSleep();
  if (CamPlan* plan = Principal::camPlan ? Principal::camPlan->GetComponent<CamPlan>() : nullptr) plan->LanceWaitMove();
}

}  // namespace game
