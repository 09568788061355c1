/*
 * Flips the toss coin and, once Posee reads the face up, decides who opens the match, then alerts
 * CamPlan and the message panel.
 */
#include "match/piece.h"

#include "engine/core/engine.h"
#include "match/cam_plan.h"
#include "match/message.h"
#include "play/piece_base_impl.h"

namespace game {

template class PieceBase<Principal>;

void Piece::Shoot() { StartRoutine(ShootRoutine()); }

void Piece::Posee() {
  Pile = PileDessus();
  // Two false values also match, so white then starts.
  Principal::Commence = Principal::MonTour = Pile == ChoixPile;
  if (engine::SceneObject* camera = engine().Find("CameraPlan"))
    if (CamPlan* plan = camera->GetComponent<CamPlan>()) plan->recadreEuro = true;
  if (engine::SceneObject* main = engine().Find("Main"))
    if (Message* message = main->GetComponent<Message>()) message->Affiche("TOSres");
}

}  // namespace game
