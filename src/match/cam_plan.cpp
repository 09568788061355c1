/*
 * Tells the shared overhead camera what to frame in the solo match, by scene name or from the
 * ranking, and when it may zoom.
 */
#include "match/cam_plan.h"

#include "match/camera_cible.h"
#include "match/message.h"
#include "match/ui_jeu.h"
#include "play/cam_plan_base_impl.h"

namespace game {

template class CamPlanBase<Principal>;

engine::SceneObject* CamPlan::Jack() const { return engine().Find(Principal::kCopieBouchon); }

engine::SceneObject* CamPlan::Meilleure() const {
  // Null while nothing is ranked, so entry 0 is read from a filled list only.
  return principal && !principal->Classement.empty() ? principal->Classement[0].get() : nullptr;
}

engine::SceneObject* CamPlan::Piece() const { return engine().Find("euro2(Clone)"); }

bool CamPlan::ZoomPermis() const { return !Message::Pause && !CameraCible::Vise; }

void CamPlan::AvantZoom() {
  if (UIJeu* ui = Main ? Main->GetComponent<UIJeu>() : nullptr) ui->CacheBoutonPause();
}

}  // namespace game
