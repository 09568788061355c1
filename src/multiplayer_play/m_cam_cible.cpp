#include "multiplayer_play/m_cam_cible.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/ui/ui_image.h"
#include "multiplayer/cadre_tour.h"
#include "multiplayer_play/mui_jeu.h"
#include "play/camera_cible_base_impl.h"
#include "play/gyro.h"

namespace game {

template class CameraCibleBase<MultiManager>;

int MCamCible::JeuLocal() {
  if (!MultiManager::Local) {
    engine::Log::Error("MCamCible: Local null, jeu 0");
    return 0;
  }
  const int bou = MultiManager::Local->bou;
  const int jeu = std::clamp(bou, 0, 4);
  if (jeu != bou) engine::Log::Error("MCamCible: jeu de boules hors limites ", bou, ", pris ", jeu);
  return jeu;
}

// The reader on this object has started first and knows whether there is
// a gyroscope.
void MCamCible::Start() {
  if (useGyro && !Gyro::gyroEnabled) {
    engine::Log::Warning("MCamCible: pas de gyroscope, visee tactile");
    useGyro = false;
  }
}

void MCamCible::Ouvre() {
  if (mj) mj->AfficheBoutonPause(false);
}

// The widgets a quick release brought back leave again once the view is
// fully narrowed.
void MCamCible::ChampFini() {
  if (mj) mj->AfficheBoutonPause(false);
}

void MCamCible::Ferme() {
  if (mj) mj->AfficheBoutonPause(true);
  const CadreTour* cadre = mm && mm->CanJeu ? mm->CanJeu->GetComponent<CadreTour>() : nullptr;
  if (cadre && cadre->CadreViseur) cadre->CadreViseur->SetEnabled(false);
}

}  // namespace game
