#include "match/camera_cible.h"

#include "engine/core/engine.h"
#include "engine/core/mathf.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "match/principal.h"
#include "match/ui_jeu.h"
#include "play/gyro.h"
#include "play/pointeur.h"
#include "profile/progression.h"
#include "profile/sons_manageur.h"

namespace game {

using engine::PixelRect;

// A new scene starts closed: flags left by an aim cut short by a scene
// change would otherwise throw at the first frame without a finger.
void CameraCible::Awake() {
  Vise = ZoomOK = false;
  useGyro = Progression::UseGyro;
  if (Fond) {
    rtFond = Fond->GetComponent<engine::RectTransform>();
    if (rtFond) rtFond->SetPivot({0, 0});
  }
  cam = GetComponent<engine::Camera>();
  engine().tweens().CancelAll(object());
}

void CameraCible::Zoom() {
  const engine::Vec2 p = Pointeur::Position(engine());
  const engine::Vec2 ecran = Pointeur::Ecran(engine());
  const float h = ecran.y;
  if (cam) cam->SetEnabled(true);
  Vise = true;
  if (SonsManageur* sons = Principal::SonsActifs()) sons->BaisseCommentairesFond();
  if (Fond) Fond->SetActive(true);
  if (rtFond) {
    rtFond->SetSizeDelta({0, 0});
    rtFond->SetAnchoredPosition(p);
  }
  if (cam) cam->SetPixelRect({p.x, p.y, 0, 0});

  engine::Tweens& tweens = engine().tweens();
  tweens.Value(object(), kChampDepart, ChampFinal(Principal::choixJ1), kDureeChamp, [this](float v) { UpdateFOV(v); })
      .SetEase(engine::Ease::OutQuad)
      .OnComplete([this] { finFOV(); });
  const PixelRect from{p.x, p.y, 0.02f * h, 0.02f * h};
  const PixelRect to = Grand(ecran.x, h);
  tweens.Value(object(), 0.0f, 1.0f, kDureeZoom, [this, from, to](float t) {
        myUpdateRect({engine::LerpUnclamped(from.x, to.x, t), engine::LerpUnclamped(from.y, to.y, t),
                      engine::LerpUnclamped(from.width, to.width, t), engine::LerpUnclamped(from.height, to.height, t)});
      })
      .SetEase(engine::Ease::InOutQuart)
      .OnComplete([this] { finZoom(); });
}

// In gyroscope control the device's attitude turns the camera; the aim point
// is where it looks.
void CameraCible::Cible(engine::Vec3 cible) {
  if (useGyro)
    Gyro::Marche = true;
  else
    transform().LookAt(cible);
}

void CameraCible::StopVise() {
  if (useGyro) Gyro::Marche = false;
  if (Fond) Fond->SetActive(false);
  if (cam) cam->SetEnabled(false);
  ZoomOK = false;
  engine().tweens().CancelAll(object());
}

void CameraCible::UpdateFOV(float fov) {
  if (cam) cam->fieldOfView = fov;
}

void CameraCible::finFOV() {
  if (UIJeu* ui = Main ? Main->GetComponent<UIJeu>() : nullptr) ui->CacheBoutonPause();
}

void CameraCible::myUpdateRect(PixelRect r) {
  if (useGyro && Viseur) transform().LookAt(Viseur->transform().position());
  if (cam) cam->SetPixelRect(r);
  if (rtFond) Encadre(*rtFond, r, Pointeur::Ecran(engine()).y);
}

void CameraCible::Encadre(engine::RectTransform& fond, engine::PixelRect vue, float h) {
  const float bord = 0.01f * h;
  fond.SetSizeDelta({vue.width + 2 * bord, vue.height + 2 * bord});
  fond.SetAnchoredPosition({vue.x - bord, vue.y - bord});
}

void CameraCible::finZoom() { ZoomOK = true; }

}  // namespace game
