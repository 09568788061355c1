// The bodies of CamPlanBase, included only by the .cpp that instantiates it
// for its mode.
#pragma once

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/mathf.h"
#include "engine/core/tween.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "play/cam_plan_base.h"
#include "play/camera_cible_base.h"
#include "play/widgets.h"
#include "profile/progression.h"
#include "profile/sons_manageur.h"

namespace game {

namespace cam_plan_detail {

// Orthographic size while a coin is framed because no jack is in play.
constexpr float kTaillePiece = 0.05f;

}  // namespace cam_plan_detail

template <ControleurPartie C>
void CamPlanBase<C>::Awake() {
  // Every match starts with the minimap, and no reframing left running by
  // the match before it.
  CamPlanOn = CamPlanZoom = Mask = UpdateRecadre = false;
  // The marker starts hidden; ActiveCible shows it only once the view is enlarged.
  if (CiblePlan) CiblePlan->SetActive(false);
  cam = this->template GetComponent<engine::Camera>();
  if (Main && !principal) principal = Main->template GetComponent<C>();
  // Anchors and pivots go to the bottom-left corner, so that positions and sizes given later are
  // measured from the same corner as the camera's pixel rectangle.
  for (const Objet* o : {&Fond, &Fond2, &ButtonCamPlan})
    if (*o) {
      engine::RectTransform& r = engine::RectTransform::Of(**o);
      r.SetAnchors({0, 0}, {0, 0});
      r.SetPivot({0, 0});
    }
  if (Fond) rtFond = &engine::RectTransform::Of(*Fond);
  if (Fond2) rtFond2 = &engine::RectTransform::Of(*Fond2);
  if (Fond) Fond->SetActive(true);
  if (Fond2) Fond2->SetActive(false);
  const engine::Vec2 ecran = engine().screen().size();
  const float W = ecran.x, H = ecran.y;
  // On a 2000 x 1000 screen the minimap is a 180-pixel square at (20, 20), and the large view
  // starts at (20, 230) and measures 1960 x 750, which leaves 20 pixels free at the right and the
  // top.
  Petit = {0.02f * H, 0.02f * H, 0.18f * H, 0.18f * H};
  Grand = {0.02f * H, 0.23f * H, W - 0.04f * H, 0.75f * H};
  if (ButtonCamPlan) {
    ButtonCamPlan->SetActive(true);
    Place(ButtonCamPlan, {0.18f * H, 0.18f * H}, {0.02f * H, 0.02f * H});
  }
  Place(Fond2, {0.2f * H, 0.2f * H}, {0.01f * H, 0.01f * H});
  // Comes last because it needs `cam`, `rtFond` and `Petit`, all set above.
  myUpdateRect(Petit);
}

// Each frame refreshes the jack's position, recentres the minimap and eases the camera's size
// toward TargetSize. With no jack it goes on only if a coin is to be framed; otherwise it returns
// early and the size stays put too.
template <ControleurPartie C>
void CamPlanBase<C>::Update() {
  engine::Camera* camera = cam.get();
  if (!camera) return;
  engine::Transform& t = transform();
  if (engine::SceneObject* jack = Jack()) {
    posBouchon = jack->transform().position();
    if (recadreEuro) {
      recadreEuro = false;
      TargetSize = CamPlanOn ? R().tailleGrande : R().taillePetite;
    } else if (posBouchon.z < 0) {
      posBouchon.z = 0;
    }
    // The enlarged view is left where the player panned it; only the minimap follows the jack.
    if (!CamPlanOn) t.SetPosition(posBouchon + engine::Vec3{0, kHauteur, 0});
  } else {
    engine::SceneObject* piece = Piece();
    if (!piece || !recadreEuro) return;
    t.SetPosition(piece->transform().position() + engine::Vec3{0, kHauteur, 0});
    // The comparison makes the request once, when the coin's framing begins, not on every frame.
    if (TargetSize != cam_plan_detail::kTaillePiece) {
      TargetSize = cam_plan_detail::kTaillePiece;
      UpdateRecadre = true;
    }
    if (posBouchon.x != 0 || posBouchon.z != 5) posBouchon = {0, posBouchon.y, 5};
  }
  float& taille = camera->orthographicSize;
  // The size moves only during a zoom or after a reframing request. The min and max stop it
  // exactly on the target, so the inequality ends: from 0.5 toward 0.49 with a step of 0.02 it
  // lands on 0.49, where a bare step would swing around it.
  if (taille != TargetSize && (CamPlanZoom || UpdateRecadre)) {
    const float pas = SpeedRecadre * time().deltaTime;
    taille = taille < TargetSize ? std::min(TargetSize, taille + pas) : std::max(TargetSize, taille - pas);
  }
}

template <ControleurPartie C>
void CamPlanBase<C>::Clic() {
  // Taps during a running zoom are dropped: CamPlanOn changes only in finZoom, so a second zoom
  // would start from the wrong rectangle.
  if (!CamPlanZoom) Zoom();
}

template <ControleurPartie C>
void CamPlanBase<C>::Zoom() {
  SetToggleUI();
  if (ToggleUI) ToggleUI->SetActive(false);
  if (UIFond) UIFond->SetActive(false);
  if (!ZoomPermis()) return;
  Mask = true;
  AvantZoom();
  CamPlanZoom = true;
  SonsManageur* sons = C::SonsActifs();
  // Remembered for finZoom, since CamPlanOn keeps describing the old view until the animation
  // ends.
  agrandit_ = !CamPlanOn;
  engine::Rect depuis = Petit, vers = Grand;
  if (!agrandit_) {
    std::swap(depuis, vers);
    if (sons) sons->PlayZoomOut();
    DesactiveCible();
  } else {
    if (Fond2) Fond2->SetActive(true);
    if (sons) sons->PlayZoomIn();
  }
  engine()
      .tweens()
      .Value(object(), depuis, vers, kDuree, [this](engine::Rect r) { myUpdateRect(r); })
      .SetEase(engine::Ease::InOutQuart)
      .OnComplete([this] { finZoom(); });
}

template <ControleurPartie C>
void CamPlanBase<C>::myUpdateRect(engine::Rect r) {
  const float h = engine().screen().size().y;
  if (cam) cam->SetPixelRect(r);
  // The frame follows the view on every step of the animation, with a margin of 0.01 of the screen
  // height.
  if (rtFond) CameraCibleBase<C>::Encadre(*rtFond, r, h);
}

template <ControleurPartie C>
void CamPlanBase<C>::finZoom() {
  SonsManageur* sons = C::SonsActifs();
  CamPlanZoom = false;
  // Shrinking ends here: the second background, shown since the enlarging began, goes only now
  // that the view is small again.
  if (!agrandit_) {
    if (sons && R().murmurePlan) sons->BaisseCommentairesFond();
    Mask = false;
    if (Fond2) Fond2->SetActive(false);
    TargetSize = R().taillePetite;
    CamPlanOn = false;
    DesactiveCible();
    return;
  }
  TargetSize = R().tailleGrande;
  CamPlanOn = true;
  const engine::Vec2 ecran = engine().screen().size();
  const float W = ecran.x, H = ecran.y;
  for (const Objet* o : {&UIFond, &ToggleUI}) {
    if (*o) (*o)->SetActive(true);
    Place(*o, {0.18f * H, 0.08f * H}, {0.12f * H - 0.5f * W, 0.325f * H});
  }
  Place(CheckUI, {0.07f * H, 0.07f * H}, {-0.045f * H, 0});
  Place(Enfant(ToggleUI, 1), {0.06f * H, 0.06f * H}, {0.045f * H, 0});
  if (sons && R().murmurePlan) sons->MonteCommentairesFond();
  // Must follow the setting of CamPlanOn, which ActiveCible tests.
  if (Jack() && Meilleure()) ActiveCible();
}

template <ControleurPartie C>
void CamPlanBase<C>::SwitchCibleUI() {
  engine::Log::Info("Switch");
  Progression::UseCibleUI(!Progression::CibleUI);
  SetToggleUI();
}

template <ControleurPartie C>
void CamPlanBase<C>::SetToggleUI() {
  if (auto* image = CheckUI ? CheckUI->template GetComponent<engine::UiImage>() : nullptr)
    image->SetSprite(Progression::CibleUI ? on : off);
  // Applies the option at once, so marker and line follow the switch without waiting for a
  // ranking.
  ActiveCible();
}

// Brings marker and line in step with the current state: both need a jack, the enlarged view and
// the player's option, and if one is lacking both are hidden. The marker moves over the jack but
// keeps its own height.
template <ControleurPartie C>
void CamPlanBase<C>::ActiveCible() {
  engine::SceneObject* jack = Jack();
  if (jack && CamPlanOn && Progression::CibleUI) {
    if (CiblePlan) {
      CiblePlan->SetActive(true);
      const engine::Vec3 p = jack->transform().position();
      CiblePlan->transform().SetPosition({p.x, CiblePlan->transform().position().y, p.z});
    }
    SetFleche();
    return;
  }
  if (CiblePlan) CiblePlan->SetActive(false);
  if (lr) lr->SetEnabled(false);
}

template <ControleurPartie C>
void CamPlanBase<C>::DesactiveCible() {
  // Hides the marker alone; the line is left as it is.
  if (CiblePlan) CiblePlan->SetActive(false);
}

template <ControleurPartie C>
void CamPlanBase<C>::SetFleche() {
  engine::SceneObject* boule = Meilleure();
  if (!Progression::CibleUI || !boule || !lr) return;
  // Kept so that WaitMove can tell whether the jack has moved since the line was drawn.
  pos2 = posBouchon;
  const engine::Vec3 b = boule->transform().position();
  // Both ends get the same height, so the line lies flat whatever the heights of the ball and the
  // jack.
  lr->SetPositions({{b.x, kHauteurFleche, b.z}, {posBouchon.x, kHauteurFleche, posBouchon.z}});
  lr->SetEnabled(true);
}

// Picks the size that fits the given spread; Update then eases to it. A distance of 0.4 asks for
// 0.68, which the minimap cuts to 0.5 while the enlarged view takes it unless tailleGrande is
// larger. Zero or less restores the default size. The clamp requires taillePetite to be at most
// 0.5.
template <ControleurPartie C>
void CamPlanBase<C>::Recadre(float distance) {
  float taille;
  if (distance > 0)
    taille = CamPlanOn ? std::max(1.7f * distance, R().tailleGrande) : std::clamp(1.7f * distance, R().taillePetite, 0.5f);
  else
    taille = CamPlanOn ? R().tailleGrande : R().taillePetite;
  TargetSize = taille;
  UpdateRecadre = true;
}

template <ControleurPartie C>
void CamPlanBase<C>::LanceWaitMove() { StartRoutine(WaitMove()); }

// The line goes as the thrown ball leaves the hand and comes back with the
// next ranking.
template <ControleurPartie C>
engine::Routine CamPlanBase<C>::WaitMove() {
  engine::Ref<engine::SceneObject> premiere = Meilleure();
  // Without a best ball there is no line to wait for.
  if (!premiere) co_return;
  engine::Ref<C> p = principal;
  // A named awaiter: GCC 12 destroys the temporaries of a co_await operand
  // twice, and these captures own references.
  engine::WaitAwaiter attente = engine::Until([this, premiere, p] {
    engine::SceneObject* jack = Jack();
    const bool bouge = jack && jack->transform().position() != pos2;
    return !C::EnMouvement() || bouge || premiere || !p || C::Fin;
  });
  co_await attente;
  if (!premiere) engine::Log::Error("Bug waitMove 0");
  else if (!p) engine::Log::Error("Bug waitMove 1");
  else if (C::Fin) engine::Log::Error("Bug waitMove 2");
  else if (C::EnMouvement() && lr) lr->SetEnabled(false);
}

template <ControleurPartie C>
void CamPlanBase<C>::Move(engine::Vec2 m) {
  const engine::Camera* camera = cam.get();
  if (!camera) return;
  // Size is half the visible depth, and size times aspect half the visible width. With a
  // half-court of 2, size 0.5 and aspect 2, the centre may range from -1 to 1; at size 1.5 the
  // bound becomes -1 and the limits cross.
  const float s = camera->orthographicSize, a = camera->aspect();
  engine::Vec3 p = transform().position() + engine::Vec3{m.x, 0, m.y} * (Vitesse * 0.001f);
  // The view may be wider than the court: the bounds then cross, and either
  // the minimum wins, as the panning rule says, or the view stays centred.
  const float bord = R().demiLargeurPlan - s * a;
  p.x = bord < 0 && R().centrePlanCroise ? 0 : engine::Clamp(p.x, -bord, bord);
  // Keeps the visible depth between 0 and fondPlan.
  p.z = engine::Clamp(p.z, s, R().fondPlan - s);
  p.y = 1;
  transform().SetPosition(p);
}

}  // namespace game
