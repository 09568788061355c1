#include "tutorial/camplan_tuto.h"

#include "play/cam_plan_base_impl.h"
#include "play/camera_cible_base_impl.h"  // the frame's placing, shared with the target view
#include "tutorial/ui_tuto.h"

namespace game {

template class CamPlanBase<PrincipalTuto>;

void CamplanTuto::DestroyFleche() {
  if (Fleche) engine().Destroy(*Fleche);
}

void CamplanTuto::Recule() {
  if (cam) cam->orthographicSize = kTailleRecul;
}

void CamplanTuto::AvantZoom() {
  if (UITuto* ui = Main ? Main->GetComponent<UITuto>() : nullptr) ui->CacheBoutonPause();
}

}  // namespace game
