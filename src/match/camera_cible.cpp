#include "match/camera_cible.h"

#include "match/ui_jeu.h"
#include "play/camera_cible_base_impl.h"

namespace game {

template class CameraCibleBase<Principal>;

// Not at the end of the longer field-of-view tween: a quick throw cancels that
// tween and would leave the panels over the view.
void CameraCible::ZoomFini() {
  if (UIJeu* ui = Main ? Main->GetComponent<UIJeu>() : nullptr) ui->CacheBoutonPause();
}

}  // namespace game
