#include "match/camera_cible.h"

#include "match/ui_jeu.h"
#include "play/camera_cible_base_impl.h"

namespace game {

template class CameraCibleBase<Principal>;

void CameraCible::ChampFini() {
  if (UIJeu* ui = Main ? Main->GetComponent<UIJeu>() : nullptr) ui->CacheBoutonPause();
}

}  // namespace game
