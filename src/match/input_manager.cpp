#include "match/input_manager.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/platform/platform_identity.h"
#include "engine/render/camera.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_system.h"
#include "match/bouchon.h"
#include "match/boule.h"
#include "match/cam_plan.h"
#include "match/camera_cible.h"
#include "match/message.h"
#include "match/principal.h"
#include "match/ui_jeu.h"
#include "match/viseur.h"
#include "play/pointeur.h"
#include "play/swooo.h"
#include "profile/device_services.h"
#include "profile/fader.h"
#include "profile/progression.h"
#include "profile/sons_manageur.h"

namespace game {

using engine::Log;
using engine::SceneObject;
using engine::Touch;
using engine::TouchPhase;
using engine::Vec2;
using engine::Vec3;

namespace {

constexpr int kCoucheBoules = 13;  // balls and carreau detectors: aiming rays pass through
constexpr float kHauteurVisee = 0.125f;
constexpr float kHauteurViseeSouris = 0.13f;
constexpr float kTailleMin = 0.3f;
constexpr float kLargeurPlan = 1.92f;

bool Fini(TouchPhase p) { return p == TouchPhase::Ended || p == TouchPhase::Canceled; }

template <typename T>
T* Composant(const engine::Ref<SceneObject>& o) {
  return o ? o->GetComponent<T>() : nullptr;
}

}  // namespace

void InputManager::Awake() {
  mainCamera = engine().Find("Main Camera");
  GO_viseur = engine().Find("Viseur");
  cameraPlan = engine().Find("CameraPlan");
  cameraCible = engine().Find("CameraCible");
  cam = Composant<engine::Camera>(mainCamera);
  viseur = Composant<Viseur>(GO_viseur);
  CPlan = Composant<engine::Camera>(cameraPlan);
  camCible = Composant<CameraCible>(cameraCible);
  CAMcible = Composant<engine::Camera>(cameraCible);
}

float InputManager::Hauteur() const { return Pointeur::Ecran(engine()).y; }

bool InputManager::AuDessus(Vec2 p) const { return p.y / Hauteur() > hauteurVise; }

bool InputManager::FenetreEffet() const { return Principal::Effet && Principal::MonTour && Principal::BlancPointe; }

bool InputManager::SurUnWidget(int pointerId) {
  engine::UiSystem* ui = engine().GetSystem<engine::UiSystem>();
  return ui && ui->events().IsPointerOverWidget(pointerId);
}

bool InputManager::VueOccupee() { return CamPlan::CamPlanOn || CamPlan::CamPlanZoom; }

bool InputManager::EstPiece() { return Principal::bec && Principal::bec->name().find("euro") != std::string::npos; }

// The jack is the player's when the player throws the jack of this mène, a
// ball when it is the white side's turn; the coin never is.
bool InputManager::AMoi() {
  SceneObject* bec = Principal::bec.get();
  if (!bec || EstPiece()) return false;
  if (bec->name().find("och") != std::string::npos) return Principal::Commence;
  return bec->GetComponent<Boule>() && Principal::MonTour;
}

Swooo* InputManager::trait() const { return Composant<Swooo>(Swoosh); }

CamPlan* InputManager::plan() const { return Composant<CamPlan>(cameraPlan); }

void InputManager::Update() {
  if (Message::Pause || Principal::TOS || Principal::Fin || Fader::Fading) return;
  DeviceServices* device = engine().GetSystem<DeviceServices>();
  const engine::Platform platform = device ? device->identity().platform() : engine::PlatformIdentity().platform();
  if (platform == engine::Platform::DesktopDevelopment) {
    Souris();
    return;
  }
  if (Principal::AnimFin) return;
  const engine::Input* input = engine().GetSystem<engine::Input>();
  if (!input) return;
  switch (input->touchCount()) {
    case 0:
      CameraCible::Vise = false;
      break;
    case 1:
      touch[0] = input->GetTouch(0);
      UneTouche();
      break;
    case 2: {
      if (CamPlan::CamPlanZoom) break;
      const Touch t0 = input->GetTouch(0), t1 = input->GetTouch(1);
      // A finger resting in the strip leaves the other one aiming.
      const bool deux = CamPlan::CamPlanOn ||
                        (AuDessus(t0.position) && AuDessus(t1.position) && (CameraCible::Vise || Principal::Effet));
      if (deux) {
        touch[0] = t0;
        touch[1] = t1;
        DeuxTouches();
      } else if (AuDessus(t0.position)) {
        touch[0] = t0;
        UneTouche();
      } else if (AuDessus(t1.position)) {
        touch[0] = t1;
        UneTouche();
      }
      break;
    }
    default:
      break;
  }
}

void InputManager::UneTouche() {
  const Touch& t = touch[0];
  AlerteTactile(t);
  if (FenetreEffet()) {
    EffetDoigt(t);
    return;
  }
  if (t.phase == TouchPhase::Began && AuDessus(t.position)) {
    if (!SurUnWidget(t.fingerId)) Pose(t);
  } else if (Fini(t.phase)) {
    Leve(t);
  } else {
    Glisse(t);
  }
}

// Wrong gestures: dragging up from the bottom of the screen in touch
// control, or dragging the finger while aiming by tilting.
void InputManager::AlerteTactile(const Touch& t) {
  const float h = Hauteur(), w = Pointeur::Ecran(engine()).x;
  const Vec2 p = t.position;
  const bool occupee = VueOccupee();
  if (!Progression::UseGyro) {
    if (!detectAlerteTactile && !occupee && !CameraCible::Vise && !Principal::Lancer && t.phase == TouchPhase::Began &&
        Principal::MonTour && p.y / h < hauteurVise && p.x > 0.2f * h && p.x < w - 0.2f * h) {
      detectAlerteTactile = true;
      if (UIJeu* ui = GetComponent<UIJeu>()) ui->DestroyAlerte();
      AlertStart = p;
      Log::Info("Alerte start");
    }
  } else if (!detectAlerteGyro && !occupee && Principal::MonTour && !Principal::Lancer && CameraCible::ZoomOK &&
             CameraCible::Vise && (t.phase == TouchPhase::Began || t.phase == TouchPhase::Moved)) {
    if (t.phase == TouchPhase::Began)
      if (UIJeu* ui = GetComponent<UIJeu>()) ui->DestroyAlerte();
    detectAlerteGyro = true;
    AlertStart = p;
    Log::Info("Alerte start");
  }
  if (Fini(t.phase)) {
    detectAlerteTactile = detectAlerteGyro = false;
    return;
  }
  if (occupee) return;
  if (detectAlerteTactile && AlertStart.y - p.y < -0.1f * h) {
    detectAlerteTactile = false;
    Alerte(p);
  } else if (detectAlerteGyro && t.phase == TouchPhase::Moved &&
             std::fabs(AlertStart.x - p.x) + std::fabs(AlertStart.y - p.y) > 0.2f * h) {
    detectAlerteGyro = false;
    Alerte(p);
  }
}

void InputManager::Alerte(Vec2 p) {
  const Vec2 d = AlertStart - p;
  Log::Info("Alerte continue : (", d.x, ", ", d.y, ")");
  if (Principal* principal = GetComponent<Principal>()) principal->AfficheAlerte();
  AlertStart = p;
}

void InputManager::EffetDoigt(const Touch& t) {
  if (t.phase == TouchPhase::Began || t.phase == TouchPhase::Moved) {
    Swooo::trace = true;
    Trait(t.position);
  } else if (Fini(t.phase)) {
    FinTrait();
  }
}

// A finger just down above the strip.
void InputManager::Pose(const Touch& t) {
  if (VueOccupee()) return;
  if (!Principal::Lancer && !CameraCible::Vise && Principal::bec && viseur) {
    if (AMoi()) DebuteVisee();
  } else if (Principal::Lancer) {
    if (!Principal::Effet) {
      if (Swooo::trace && Principal::MonTour) EffaceTrait();
    } else if (Principal::MonTour) {
      Swooo::trace = true;
      Trait(t.position);
    }
  }
}

// A finger held, moved, or just down in the strip.
void InputManager::Glisse(const Touch& t) {
  if (t.phase == TouchPhase::Moved && CamPlan::CamPlanOn && AuDessus(t.position)) {
    Deplace(t.deltaPosition);
    return;
  }
  if (!AuDessus(t.position)) {
    AnnuleVisee();
    return;
  }
  Vec3 point;
  int couche = 0;
  if (!Rayon(t.position, point, couche)) return;
  if (!CameraCible::Vise) {
    if (Principal::Lancer && Principal::MonTour && Swooo::trace && !CamPlan::CamPlanOn) Trait(t.position);
    return;
  }
  if (CamPlan::CamPlanOn) return;
  if (Swooo::trace && Principal::MonTour) EffaceTrait();
  if (couche != Viseur::kCoucheSol && couche != Viseur::kCoucheSol2) return;
  if (!Principal::bec)
    Log::Info("pas de bec");
  else if (AMoi())
    Vers({point.x, kHauteurVisee, point.z});
}

void InputManager::Leve(const Touch& t) {
  if (Swooo::trace && Principal::MonTour) EffaceTrait();
  if (AuDessus(t.position)) {
    if (Principal::bec && !EstPiece() && CameraCible::ZoomOK && CameraCible::Vise && !CamPlan::CamPlanOn) Lance();
    CameraCible::Vise = false;
    if (camCible) camCible->StopVise();
  } else if (!VueOccupee()) {
    AnnuleVisee();
  }
}

void InputManager::DeuxTouches() {
  if (CamPlan::CamPlanOn) Pince();
  AnnuleVisee();
  if (Swooo::trace) EffaceTrait();
}

// Spreading the fingers zooms in.
void InputManager::Pince() {
  if (!CPlan) return;
  const Touch &a = touch[0], &b = touch[1];
  const float avant = Vec2::Distance(a.position - a.deltaPosition, b.position - b.deltaPosition);
  const float apres = Vec2::Distance(a.position, b.position);
  CPlan->orthographicSize += (avant - apres) * orthoZoomSpeed;
  ClampCamPlan(CPlan->orthographicSize);
}

// The size argument is not used: the camera's own size is clamped.
void InputManager::ClampCamPlan(float /*size*/) {
  CamPlan::UpdateRecadre = false;
  if (!CPlan) return;
  const float max = kLargeurPlan - std::fabs(CPlan->transform().position().x);
  Log::Warning("Clamp CamPlan, max: ", max);
  float& s = CPlan->orthographicSize;
  if (s < kTailleMin)
    s = kTailleMin;
  else if (s > max)
    s = max;
  if (CamPlan* p = plan()) p->Move({});
}

void InputManager::Deplace(Vec2 mouvement) {
  if (CamPlan* p = plan()) p->Move(mouvement);
  ClampCamPlan(CPlan ? CPlan->orthographicSize : 0);
}

void InputManager::DebuteVisee() {
  CameraCible::Vise = true;
  if (camCible) camCible->Zoom();
  if (camCible && camCible->useGyro)
    viseur->StartGyro();
  else
    viseur->Montre();
  if (SonsManageur* sons = Principal::SonsActifs()) sons->BaisseCommentairesFond();
}

void InputManager::Vers(Vec3 cible) {
  const bool gyro = camCible && camCible->useGyro;
  if (viseur) viseur->UpdateCible(cible, gyro);
  if (camCible) camCible->Cible(cible);
}

void InputManager::AnnuleVisee() {
  if (!CameraCible::Vise) return;
  CameraCible::Vise = false;
  if (camCible) camCible->StopVise();
}

void InputManager::Lance() {
  SceneObject* bec = Principal::bec.get();
  if (!bec) return;
  if (Boule* b = bec->GetComponent<Boule>())
    b->Shoot();
  else if (Bouchon* coch = bec->GetComponent<Bouchon>())
    coch->Shoot();
}

void InputManager::EffaceTrait() {
  if (Swooo* s = trait()) s->Clean();
  Swooo::trace = false;
  Principal::Effet = false;
}

void InputManager::Trait(Vec2 ecran) {
  if (!cam) return;
  if (Swooo* s = trait()) s->Trace(cam->ScreenToWorldPoint({ecran.x, ecran.y, kProfondeurTrait}));
}

// The end of a swipe: its length sets the swoosh's volume.
void InputManager::FinTrait() {
  if (Swooo* s = trait(); s && s->positions.size() > 1) {
    const float d = Vec3::Distance(s->positions.front(), s->positions.back());
    if (SonsManageur* sons = Principal::SonsActifs()) sons->PlaySwoosh(std::round(10 * d) * 0.1f);
  }
  EffaceTrait();
}

// From the main camera through the point, or along the target camera's view
// when the device's tilt aims.
bool InputManager::Rayon(Vec2 ecran, Vec3& point, int& couche) const {
  Vec3 origine, direction;
  if (camCible && camCible->useGyro) {
    origine = camCible->transform().position();
    direction = camCible->transform().forward();
  } else if (cam) {
    const engine::Ray r = cam->ScreenPointToRay({ecran.x, ecran.y, 0});
    origine = r.origin;
    direction = r.direction;
  } else {
    return false;
  }
  // Trigger volumes (the ground's "sol", out-of-play boxes) are no surface to aim at.
  engine::RaycastHit hit;
  if (!engine::Physics::Raycast(engine(), origine, direction, hit, kPortee, ~(1u << kCoucheBoules), false))
    return false;
  point = hit.point;
  couche = hit.layer;
  return true;
}

// The desktop: the left button is one finger.
void InputManager::Souris() {
  const engine::Input* input = engine().GetSystem<engine::Input>();
  if (!input) return;
  const Vec2 p = input->mousePosition();
  const bool tenu = input->GetMouseButton(0), appui = input->GetMouseButtonDown(0), relache = input->GetMouseButtonUp(0);
  const float h = Hauteur(), w = Pointeur::Ecran(engine()).x;
  const bool occupee = VueOccupee();

  if (Progression::UseGyro) {
    if (detectAlerteGyro && tenu && !occupee && !Principal::Lancer &&
        std::fabs(AlertStart.x - p.x) + std::fabs(AlertStart.y - p.y) > 0.2f * h) {
      detectAlerteTactile = detectAlerteGyro = false;
      Alerte(p);
    }
  } else if (detectAlerteTactile && tenu && !occupee && !CameraCible::Vise && p.y - AlertStart.y > 0.05f * h) {
    detectAlerteTactile = false;
    Alerte(p);
  }

  if (AuDessus(p)) {
    Vec3 point;
    int couche = 0;
    if (Rayon(p, point, couche)) {
      if (appui && !CameraCible::Vise && !Principal::Lancer && !SurUnWidget(engine::EventSystem::kMouse)) {
        if (CamPlan::CamPlanOn)
          touchPosition = p;
        else if (!occupee && Principal::bec && viseur && AMoi())
          DebuteVisee();
      }
      if (CameraCible::Vise && tenu && !occupee && AMoi()) {
        // A layer-10 hit aims at the hit point as it is.
        if (couche == Viseur::kCoucheSol)
          Vers(point);
        else if (couche == Viseur::kCoucheSol2)
          Vers({point.x, kHauteurViseeSouris, point.z});
      }
      if (CamPlan::CamPlanOn && tenu && !appui) {
        const Vec2 decalage = touchPosition - p;
        Deplace(decalage);
        if (decalage == OldTouchPosition) touchPosition = p;
        OldTouchPosition = decalage;
      }
    }
    if (!tenu && CameraCible::Vise) {
      if (!EstPiece() && CameraCible::ZoomOK) Lance();
      CameraCible::Vise = false;
      if (camCible) camCible->StopVise();
    }
  } else {
    AnnuleVisee();
  }

  const Vec2 molette = input->mouseScrollDelta();
  if (CamPlan::CamPlanOn && molette.y != 0 && CPlan) {
    CPlan->orthographicSize -= molette.y;
    ClampCamPlan(CPlan->orthographicSize);
  }

  if (Progression::UseGyro) {
    if (!detectAlerteGyro && !occupee && Principal::MonTour && !Principal::Lancer && tenu) {
      detectAlerteTactile = detectAlerteGyro = true;
      AlertStart = p;
      Log::Warning("Alerte AlertStart");
    }
  } else if (!detectAlerteTactile && tenu && !Principal::Lancer && Principal::MonTour && !occupee &&
             p.y / h < hauteurVise && p.x > 0.2f * h && p.x < w - 0.2f * h) {
    detectAlerteTactile = true;
    AlertStart = p;
    Log::Info("Alerte start");
  }
  if (relache) detectAlerteTactile = detectAlerteGyro = false;

  if (FenetreEffet()) {
    if (tenu) {
      Swooo::trace = true;
      Trait(p);
    }
    if (relache && Swooo::trace) FinTrait();
  } else if (Swooo::trace) {
    EffaceTrait();
  }
}

}  // namespace game
