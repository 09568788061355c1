#include "tutorial/cam_cible_tuto.h"

#include <algorithm>

#include "play/camera_cible_base_impl.h"
#include "tutorial/ui_tuto.h"

namespace game {

template class CameraCibleBase<PrincipalTuto>;

VoisinsTuto* CamCibleTuto::voisins() const {
  PrincipalTuto* p = Main ? Main->GetComponent<PrincipalTuto>() : nullptr;
  return p ? &p->voisins : nullptr;
}

// `Boule` counts the ball sets from 1.
int CamCibleTuto::JeuDuLanceur() const { return std::clamp(Progression::Boule - 1, 0, 4); }

void CamCibleTuto::ChampFini() {
  if (UITuto* ui = Main ? Main->GetComponent<UITuto>() : nullptr) ui->CacheBoutonPause();
}

// Closing the view leaves the reader running.
void CamCibleTuto::Attitude(bool marche) {
  VoisinsTuto* v = voisins();
  if (marche && v && !VoisinsTuto::Lit(v->Marche)) VoisinsTuto::Appelle(v->MarcheTuto, true);
}

}  // namespace game
