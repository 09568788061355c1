/*
 * Runs the overhead view: its framing, its line from ball to jack, the jack marker and the switch
 * between small and enlarged. Reframing calls only set `TargetPos`, `TargetSize` and
 * `UpdateRecadre`; `Update` then moves the camera step by step and clears the flag on arrival. The
 * switch adds a tween of the screen rectangle, started by `Zoom` and closed by `finZoom`.
 * `CamPlanZoom` is true during that tween, and `CamPlanOn` changes only at its end.
 */
#include "multiplayer_play/m_cam_plan.h"

#include <algorithm>

#include "engine/core/log.h"
#include "multiplayer/boules_manager.h"
#include "multiplayer_play/mui_jeu.h"
#include "play/cam_plan_base_impl.h"
#include "play/camera_cible_base_impl.h"  // the frame's fitting, shared with the target view

namespace game {

template class CamPlanBase<MultiManager>;

using engine::Log;
using engine::Vec3;

namespace {

SonsManageur* Sons() { return MultiManager::SonsActifs(); }

// By at most `pas`, stopping exactly on the target.
float Vers(float a, float b, float pas) { return a < b ? std::min(b, a + pas) : std::max(b, a - pas); }

// With a step of 0.1, a target 0.03 away is reached exactly. The same test covers equal points, so
// there is no division by a zero length.
Vec3 Vers(Vec3 a, Vec3 b, float pas) {
  const Vec3 d = b - a;
  const float longueur = d.Length();
  return longueur <= pas ? b : a + d * (pas / longueur);
}

}  // namespace

BoulesManager* MCamPlan::Pool() const { return principal ? principal->bm.get() : nullptr; }

engine::SceneObject* MCamPlan::Jack() const { return Pool() ? Pool()->Coch.get() : nullptr; }

engine::SceneObject* MCamPlan::Piece() const { return Pool() ? Pool()->Euro.get() : nullptr; }

// A missing jack, or one at z 0 or behind it, counts as out of play.
bool MCamPlan::JackEnJeu() const {
  const engine::SceneObject* jack = Jack();
  return jack && jack->transform().position().z > 0;
}

void MCamPlan::MontreCible(bool montre) {
  if (CiblePlan) CiblePlan->SetActive(montre);
}

void MCamPlan::Awake() {
  CamPlanBase::Awake();
  RecadrEuro = true;
  const engine::Vec2 ecran = engine().screen().size();
  const float W = ecran.x, H = ecran.y;
  TargetSize = MultiManager::kRegles.tailleGrande;
  // Positions are measured from the screen's centre, so taking off half the width ties them to the
  // left edge: at 1920 by 1080, 0.11 * H - 0.5 * W is about -841.
  Place(UIFond, {0.16f * H, 0.08f * H}, {0.11f * H - 0.5f * W, 0.325f * H});
  Place(ImageUI, {0.06f * H, 0.06f * H}, {0.15f * H - 0.5f * W, 0.325f * H});
  Place(CheckUI, {0.07f * H, 0.07f * H}, {0.07f * H - 0.5f * W, 0.325f * H});
  if (can) can->SetActive(false);
  if (auto* image = CheckUI ? CheckUI->GetComponent<engine::UiImage>() : nullptr)
    image->SetSprite(Progression::CibleUI ? on : off);
  MontreCible(false);
}

// Does nothing unless a reframing is under way, so a new target needs `UpdateRecadre` set as well.
void MCamPlan::Update() {
  engine::Camera* camera = cam.get();
  if (!UpdateRecadre || !camera) return;
  // A target behind the line or almost on the ground is replaced by the default framing before any
  // movement.
  if (TargetPos.z < 0 || TargetPos.y < 0.1f) TargetPos = kCadreDefaut;
  // The marker is moved even while hidden, so it is already on the jack when it is shown.
  if (const engine::SceneObject* jack = Jack(); jack && CiblePlan) {
    const Vec3 p = jack->transform().position();
    if (CiblePlan->transform().position() != p) CiblePlan->transform().SetPosition(p);
  }
  // One step serves both size and position: at speed 5 and a frame of 0.02 s, each moves by at
  // most 0.1.
  const float pas = SpeedRecadre * time().deltaTime;
  float& taille = camera->orthographicSize;
  if (taille != TargetSize) taille = Vers(taille, TargetSize, pas);
  engine::Transform& t = transform();
  if (t.position() != TargetPos) t.SetPosition(Vers(t.position(), TargetPos, pas));
  // The size can be compared exactly because `Vers` returns the target itself on its last step.
  if ((t.position() - TargetPos).SqrLength() < 1e-10f && taille == TargetSize) {
    RecadrEuro = false;
    UpdateRecadre = false;
  }
}

void MCamPlan::Recadre(float dis) {
  Log::Info("Recadre TargetSize ", 1.7f * dis);
  CamPlanBase::Recadre(dis);
  const engine::SceneObject* jack = Jack();
  if (JackEnJeu()) {
    const Vec3 p = jack->transform().position();
    // Keeps the camera's own height, so the view only slides sideways over the court.
    TargetPos = {p.x, transform().position().y, p.z};
  } else {
    TargetPos = kCadreDefaut;
  }
}

void MCamPlan::RecadreEuro() {
  RecadrEuro = true;
  const engine::SceneObject* euro = Piece();
  const Vec3 p = euro ? euro->transform().position() : kCadreDefaut;
  // The height is fixed at 2 rather than taken from the coin, which keeps the camera above it and
  // the target clear of the low limit in `Update`.
  TargetPos = {p.x, 2, p.z};
  Log::Info("Recadre euro ", TargetPos.x, " ", TargetPos.y, " ", TargetPos.z);
  TargetSize = kTailleEuro;
  UpdateRecadre = true;
}

// Only the size goes back, to that of the view now shown; the position target is left to the next
// `Recadre`.
void MCamPlan::RecadreEuroFin() {
  TargetSize = CamPlanOn ? MultiManager::kRegles.tailleGrande : MultiManager::kRegles.taillePetite;
  UpdateRecadre = true;
}

// `index` is a place in the pool's `Collection`. An index outside it, or a missing ball, jack or
// line, leaves the drawing as it was.
void MCamPlan::SetFleche(int index) {
  if (!Progression::CibleUI) return;
  Log::Warning("Set fleche => index ", index);
  const BoulesManager* pool = Pool();
  if (!pool || index < 0 || index >= static_cast<int>(pool->Collection.size())) return;
  const engine::SceneObject* boule = pool->Collection[static_cast<std::size_t>(index)].get();
  const engine::SceneObject* jack = Jack();
  if (!boule || !jack || !lr) return;
  const Vec3 a = boule->transform().position(), b = jack->transform().position();
  // A ball or jack behind the line keeps the line drawn before.
  if (a.z < 0 || b.z < 0) return;
  pos1 = a;
  pos2 = b;
  // Both ends are drawn at one height, so the line lies level whatever the heights of the ball and
  // the jack.
  lr->SetPositions({{a.x, kHauteurFleche, a.z}, {b.x, kHauteurFleche, b.z}});
  lr->SetEnabled(true);
}

void MCamPlan::CacheFleche() {
  if (lr && lr->enabled()) lr->SetEnabled(false);
}

void MCamPlan::PlaceCible(Vec3 pos) {
  if (CiblePlan) CiblePlan->transform().SetPosition(pos);
}

void MCamPlan::Zoom() {
  // Not while aiming, nor while a resize is under way: two resizes would
  // each flip the view when they end.
  if (CameraCibleBase<MultiManager>::Vise || CamPlanZoom) return;
  CamPlanZoom = true;
  // Kept for `finZoom`, which must know the direction after the tween, while `CamPlanOn` still
  // holds the old state.
  agrandit_ = !CamPlanOn;
  engine::Rect depuis = Petit, vers = Grand;
  if (!agrandit_) {
    std::swap(depuis, vers);
    if (can) can->SetActive(false);
    if (SonsManageur* sons = Sons()) sons->PlayZoomOut();
    MontreCible(false);
    TargetSize = MultiManager::kRegles.taillePetite;
  } else {
    // The frame appears before the view grows, and `finZoom` hides it only after the view has
    // shrunk, so it surrounds the whole movement.
    if (Fond2) Fond2->SetActive(true);
    if (mui) mui->AfficheBoutonPause(false);
    TargetSize = MultiManager::kRegles.tailleGrande;
    if (SonsManageur* sons = Sons()) sons->PlayZoomIn();
  }
  // `Update` changes the camera's size while the tween changes its rectangle; the two run side by
  // side and may end at different times.
  UpdateRecadre = true;
  engine()
      .tweens()
      .Value(object(), depuis, vers, kDuree, [this](engine::Rect r) { myUpdateRect(r); })
      .SetEase(engine::Ease::InOutQuart)
      .OnComplete([this] { finZoom(); });
}

// The camera and its frame receive the same rectangle, so they stay aligned on every step.
void MCamPlan::myUpdateRect(engine::Rect val) {
  if (cam) cam->SetPixelRect(val);
  if (rtFond2) CameraCibleBase<MultiManager>::Encadre(*rtFond2, val, engine().screen().size().y);
}

void MCamPlan::finZoom() {
  CamPlanZoom = false;
  SonsManageur* sons = Sons();
  if (!agrandit_) {
    if (mui) mui->AfficheBoutonPause(true);
    if (sons) sons->BaisseCommentairesFond();
    if (Fond2) Fond2->SetActive(false);
    // Set again because a reframing during the tween may have put another size here.
    TargetSize = MultiManager::kRegles.taillePetite;
    CamPlanOn = false;
    return;
  }
  TargetSize = MultiManager::kRegles.tailleGrande;
  CamPlanOn = true;
  if (can) can->SetActive(true);
  if (sons) sons->MonteCommentairesFond();
  // The marker needs three things at once: the enlarged view, the option on and a jack in play.
  if (Progression::CibleUI && JackEnJeu()) MontreCible(true);
}

void MCamPlan::RetourBoutonCible() {
  Progression::UseCibleUI(!Progression::CibleUI);
  auto* image = CheckUI ? CheckUI->GetComponent<engine::UiImage>() : nullptr;
  if (image) image->SetSprite(Progression::CibleUI ? on : off);
  if (!Progression::CibleUI) {
    MontreCible(false);
    return;
  }
  // During a reframing the marker waits until the camera has settled.
  if (UpdateRecadre) StartRoutine(WaitFinUpdte());
  else if (JackEnJeu()) MontreCible(true);
}

engine::Routine MCamPlan::WaitFinUpdte() {
  co_await engine::Until([] { return !UpdateRecadre; });
  // The view may have been reduced or the jack may have left during the wait, so both are tested
  // again.
  if (CamPlanOn && JackEnJeu()) MontreCible(true);
}

}  // namespace game
