// The bodies of CameraCibleBase, included only by the .cpp that
// instantiates it for its mode.
#pragma once

#include "engine/core/engine.h"
#include "engine/core/mathf.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "play/camera_cible_base.h"
#include "play/gyro.h"
#include "play/pointeur.h"
#include "profile/progression.h"
#include "profile/sons_manageur.h"

namespace game {

// A new scene starts closed: flags left by an aim cut short by a scene
// change would otherwise throw at the first frame without a finger.
template <ControleurPartie C>
void CameraCibleBase<C>::Awake() {
  Vise = ZoomOK = false;
  useGyro = Progression::UseGyro;
  if (Fond) {
    rtFond = Fond->template GetComponent<engine::RectTransform>();
    if (rtFond) rtFond->SetPivot({0, 0});
  }
  if (Cadre) {
    rtCadre = Cadre->template GetComponent<engine::RectTransform>();
    if (rtCadre) rtCadre->SetPivot({0, 0});
  }
  cam = this->template GetComponent<engine::Camera>();
  engine().tweens().CancelAll(object());
}

template <ControleurPartie C>
void CameraCibleBase<C>::Zoom() {
  const engine::Vec2 p = Pointeur::Position(engine());
  const engine::Vec2 ecran = engine().screen().size();
  const float h = ecran.y;
  // A view left open by fingers that vanished must not grow twice.
  engine().tweens().CancelAll(object());
  Ouvre();
  if (cam) cam->SetEnabled(true);
  Vise = true;
  if (SonsManageur* sons = C::SonsActifs()) sons->BaisseCommentairesFond();
  if (Fond) Fond->SetActive(true);
  if (rtFond) {
    rtFond->SetSizeDelta({0, 0});
    rtFond->SetAnchoredPosition(p);
  }
  if (rtCadre) {
    rtCadre->SetSizeDelta({0, 0});
    rtCadre->SetAnchoredPosition({0, 0});
  }
  if (cam) cam->SetPixelRect({p.x, p.y, 0, 0});

  engine::Tweens& tweens = engine().tweens();
  tweens.Value(object(), kChampDepart, ChampFinal(JeuDuLanceur()), kDureeChamp, [this](float v) { UpdateFOV(v); })
      .SetEase(engine::Ease::OutQuad)
      .OnComplete([this] { ChampFini(); });
  const engine::Rect from{p.x, p.y, 0.02f * h, 0.02f * h};
  const engine::Rect to = Grand(ecran.x, h);
  tweens.Value(object(), from, to, kDureeZoom, [this](engine::Rect r) { myUpdateRect(r); })
      .SetEase(engine::Ease::InOutQuart)
      .OnComplete([this] {
        ZoomOK = true;
        ZoomFini();
      });
}

// In gyroscope control the device's attitude turns the camera; the aim point
// is where it looks.
template <ControleurPartie C>
void CameraCibleBase<C>::Cible(engine::Vec3 cible) {
  if (useGyro)
    Attitude(true);
  else
    transform().LookAt(cible);
}

template <ControleurPartie C>
void CameraCibleBase<C>::Attitude(bool marche) {
  Gyro::Marche = marche;
}

template <ControleurPartie C>
void CameraCibleBase<C>::StopVise() {
  if (useGyro) Attitude(false);
  Ferme();
  if (Fond) Fond->SetActive(false);
  if (cam) cam->SetEnabled(false);
  ZoomOK = false;
  engine().tweens().CancelAll(object());
}

template <ControleurPartie C>
void CameraCibleBase<C>::UpdateFOV(float fov) {
  if (cam) cam->fieldOfView = fov;
}

template <ControleurPartie C>
void CameraCibleBase<C>::myUpdateRect(engine::Rect r) {
  if (useGyro && Viseur) transform().LookAt(Viseur->transform().position());
  if (cam) cam->SetPixelRect(r);
  const float h = engine().screen().size().y;
  if (rtFond) Encadre(*rtFond, r, h);
  if (rtFond && rtCadre) Borde(*rtCadre, *rtFond, h);
}

template <ControleurPartie C>
void CameraCibleBase<C>::Encadre(engine::RectTransform& fond, engine::Rect vue, float h) {
  const float bord = 0.01f * h;
  fond.SetSizeDelta({vue.width + 2 * bord, vue.height + 2 * bord});
  fond.SetAnchoredPosition({vue.x - bord, vue.y - bord});
}

template <ControleurPartie C>
void CameraCibleBase<C>::Borde(engine::RectTransform& cadre, const engine::RectTransform& fond, float h) {
  const engine::Vec2 f = fond.sizeDelta();
  cadre.SetSizeDelta({f.x - 0.01f * h, f.y - 0.01f * h});
  cadre.SetAnchoredPosition({0.005f * h, 0.005f * h});
}

}  // namespace game
