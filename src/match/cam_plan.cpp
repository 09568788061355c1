#include "match/cam_plan.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/tween.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "match/camera_cible.h"
#include "match/ecran_jeu.h"
#include "match/message.h"
#include "match/principal.h"
#include "match/ui_jeu.h"
#include "play/widgets.h"
#include "profile/progression.h"
#include "profile/sons_manageur.h"

namespace game {

using engine::Log;
using engine::Rect;
using engine::SceneObject;
using engine::Vec2;
using engine::Vec3;

namespace {
constexpr const char* kPiece = "euro2(Clone)";
constexpr float kTaillePiece = 0.05f;
constexpr float kPetite = 0.3f, kGrande = 0.7f;
constexpr float kDemiLargeur = 2.025f, kFond = 7.925f;

Rect Interpole(const Rect& a, const Rect& b, float t) {
  return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.width + (b.width - a.width) * t,
          a.height + (b.height - a.height) * t};
}
}  // namespace

void CamPlan::Awake() {
  // Every match starts with the minimap, and no reframing left running by
  // the match before it.
  CamPlanOn = CamPlanZoom = Mask = UpdateRecadre = false;
  if (CiblePlan) CiblePlan->SetActive(false);
  cam = GetComponent<engine::Camera>();
  if (Main && !principal) principal = Main->GetComponent<Principal>();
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
  const Vec2 ecran = EcranJeu::TailleEcran(engine());
  const float W = ecran.x, H = ecran.y;
  Petit = {0.02f * H, 0.02f * H, 0.18f * H, 0.18f * H};
  Grand = {0.02f * H, 0.23f * H, W - 0.04f * H, 0.75f * H};
  if (ButtonCamPlan) {
    ButtonCamPlan->SetActive(true);
    Place(ButtonCamPlan, {0.18f * H, 0.18f * H}, {0.02f * H, 0.02f * H});
  }
  Place(Fond2, {0.2f * H, 0.2f * H}, {0.01f * H, 0.01f * H});
  myUpdateRect(Petit);
}

SceneObject* CamPlan::Jack() const { return engine().Find(Principal::kCopieBouchon); }

SceneObject* CamPlan::Meilleure() const {
  return principal && !principal->Classement.empty() ? principal->Classement[0].get() : nullptr;
}

void CamPlan::Update() {
  engine::Camera* camera = cam.get();
  if (!camera) return;
  engine::Transform& t = transform();
  if (SceneObject* jack = Jack()) {
    posBouchon = jack->transform().position();
    if (recadreEuro) {
      recadreEuro = false;
      TargetSize = CamPlanOn ? kGrande : kPetite;
    } else if (posBouchon.z < 0) {
      posBouchon.z = 0;
    }
    if (!CamPlanOn) t.SetPosition(posBouchon + Vec3{0, kHauteur, 0});
  } else {
    SceneObject* piece = engine().Find(kPiece);
    if (!piece || !recadreEuro) return;
    t.SetPosition(piece->transform().position() + Vec3{0, kHauteur, 0});
    if (TargetSize != kTaillePiece) {
      TargetSize = kTaillePiece;
      UpdateRecadre = true;
    }
    if (posBouchon.x != 0 || posBouchon.z != 5) posBouchon = {0, posBouchon.y, 5};
  }
  float& taille = camera->orthographicSize;
  if (taille != TargetSize && (CamPlanZoom || UpdateRecadre)) {
    const float pas = SpeedRecadre * time().deltaTime;
    taille = taille < TargetSize ? std::min(TargetSize, taille + pas) : std::max(TargetSize, taille - pas);
  }
}

void CamPlan::Clic() {
  if (!CamPlanZoom) Zoom();
}

void CamPlan::Zoom() {
  SetToggleUI();
  if (ToggleUI) ToggleUI->SetActive(false);
  if (UIFond) UIFond->SetActive(false);
  if (Message::Pause || CameraCible::Vise) return;
  Mask = true;
  if (UIJeu* ui = Main ? Main->GetComponent<UIJeu>() : nullptr) ui->CacheBoutonPause();
  CamPlanZoom = true;
  SonsManageur* sons = Principal::SonsActifs();
  agrandit_ = !CamPlanOn;
  Rect depuis = Petit, vers = Grand;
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
      .Value(object(), 0.0f, 1.0f, kDuree, [this, depuis, vers](float f) { myUpdateRect(Interpole(depuis, vers, f)); })
      .SetEase(engine::Ease::InOutQuart)
      .OnComplete([this] { finZoom(); });
}

void CamPlan::myUpdateRect(Rect r) {
  const float h = EcranJeu::TailleEcran(engine()).y;
  const engine::PixelRect vue{r.x, r.y, r.width, r.height};
  if (cam) cam->SetPixelRect(vue);
  if (rtFond) CameraCible::Encadre(*rtFond, vue, h);
}

void CamPlan::finZoom() {
  SonsManageur* sons = Principal::SonsActifs();
  CamPlanZoom = false;
  if (!agrandit_) {
    if (sons) sons->BaisseCommentairesFond();
    Mask = false;
    if (Fond2) Fond2->SetActive(false);
    TargetSize = kPetite;
    CamPlanOn = false;
    DesactiveCible();
    return;
  }
  TargetSize = kGrande;
  CamPlanOn = true;
  const Vec2 ecran = EcranJeu::TailleEcran(engine());
  const float W = ecran.x, H = ecran.y;
  for (const Objet* o : {&UIFond, &ToggleUI}) {
    if (*o) (*o)->SetActive(true);
    Place(*o, {0.18f * H, 0.08f * H}, {0.12f * H - 0.5f * W, 0.325f * H});
  }
  Place(CheckUI, {0.07f * H, 0.07f * H}, {-0.045f * H, 0});
  Place(Enfant(ToggleUI, 1), {0.06f * H, 0.06f * H}, {0.045f * H, 0});
  if (sons) sons->MonteCommentairesFond();
  if (Jack() && Meilleure()) ActiveCible();
}

void CamPlan::SwitchCibleUI() {
  Log::Info("Switch");
  Progression::UseCibleUI(!Progression::CibleUI);
  SetToggleUI();
}

void CamPlan::SetToggleUI() {
  if (auto* image = CheckUI ? CheckUI->GetComponent<engine::UiImage>() : nullptr)
    image->SetSprite(Progression::CibleUI ? on : off);
  ActiveCible();
}

void CamPlan::ActiveCible() {
  SceneObject* jack = Jack();
  if (jack && CamPlanOn && Progression::CibleUI) {
    if (CiblePlan) {
      CiblePlan->SetActive(true);
      const Vec3 p = jack->transform().position();
      CiblePlan->transform().SetPosition({p.x, CiblePlan->transform().position().y, p.z});
    }
    SetFleche();
    return;
  }
  if (CiblePlan) CiblePlan->SetActive(false);
  if (lr) lr->SetEnabled(false);
}

void CamPlan::DesactiveCible() {
  if (CiblePlan) CiblePlan->SetActive(false);
}

void CamPlan::SetFleche() {
  SceneObject* boule = Meilleure();
  if (!Progression::CibleUI || !boule || !lr) return;
  pos2 = posBouchon;
  const Vec3 b = boule->transform().position();
  lr->SetPositions({{b.x, kHauteurFleche, b.z}, {posBouchon.x, kHauteurFleche, posBouchon.z}});
  lr->SetEnabled(true);
}

void CamPlan::Recadre(float distance) {
  float taille;
  if (distance > 0)
    taille = CamPlanOn ? std::max(1.7f * distance, kGrande) : std::clamp(1.7f * distance, kPetite, 0.5f);
  else
    taille = CamPlanOn ? kGrande : kPetite;
  TargetSize = taille;
  UpdateRecadre = true;
}

void CamPlan::LanceWaitMove() { StartRoutine(WaitMove()); }

// The line goes as the thrown ball leaves the hand and comes back with the
// next ranking.
engine::Routine CamPlan::WaitMove() {
  engine::Ref<SceneObject> premiere = Meilleure();
  if (!premiere) co_return;
  engine::Ref<Principal> p = principal;
  // A named awaiter: GCC 12 destroys the temporaries of a co_await operand
  // twice, and these captures own references.
  engine::WaitAwaiter attente = engine::Until([this, premiere, p] {
    SceneObject* jack = Jack();
    const bool bouge = jack && jack->transform().position() != pos2;
    return !Principal::Mouvement || bouge || premiere || !p || Principal::Fin;
  });
  co_await attente;
  if (!premiere) Log::Error("Bug waitMove 0");
  else if (!p) Log::Error("Bug waitMove 1");
  else if (Principal::Fin) Log::Error("Bug waitMove 2");
  else if (Principal::Mouvement && lr) lr->SetEnabled(false);
}

void CamPlan::Move(Vec2 m) {
  const engine::Camera* camera = cam.get();
  if (!camera) return;
  const float s = camera->orthographicSize, a = camera->aspect();
  Vec3 p = transform().position() + Vec3{m.x, 0, m.y} * (Vitesse * 0.001f);
  p.x = Borne(p.x, s * a - kDemiLargeur, kDemiLargeur - s * a);
  p.z = Borne(p.z, s, kFond - s);
  p.y = 1;
  transform().SetPosition(p);
}

}  // namespace game
