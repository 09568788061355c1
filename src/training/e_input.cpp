#include "training/e_input.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/physics/raycast_hit.h"
#include "engine/render/camera.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_system.h"
#include "field/build_scene.h"
#include "play/rayon_visee.h"
#include "play/swooo.h"
#include "profile/device_services.h"
#include "profile/progression.h"
#include "profile/sons_manageur.h"
#include "training/e_cam_cible.h"
#include "training/e_logic.h"
#include "training/ecran_entrainement.h"

namespace game {

using engine::Log;
using engine::TouchPhase;
using engine::Vec2;
using Etat = ELogic::Etat;

void EInput::Awake() {
  if (cameraCible) camCible = cameraCible->GetComponent<ECamCible>();
}

Swooo* EInput::trait() const { return Swoosh ? Swoosh->GetComponent<Swooo>() : nullptr; }

bool EInput::DansZone(Vec2 p) const {
  const float h = engine().screen().size().y;
  return p.x / h > kBandeauGauche && p.y / h > kBandeauBas;
}

void EInput::Update() {
  if (!elo) return;
  DeviceServices* device = engine().GetSystem<DeviceServices>();
  const bool souris = !device || device->identity().platform() == engine::Platform::DesktopDevelopment;
  switch (elo->etat) {
    case Etat::Avant:
    case Etat::Vise: souris ? Souris() : Doigt(); break;
    case Etat::Air:
      if (EJeu::Tir) break;
      if (!EJeu::Effet) {
        if (Swooo::trace) EffaceTrait();
        break;
      }
      souris ? EffetSouris() : EffetDoigt();
      break;
    default: break;
  }
}

void EInput::Doigt() {
  const engine::Input* input = engine().GetSystem<engine::Input>();
  if (!input) return;
  if (input->touchCount() != 1) {
    if (input->touchCount() == 0) detectAlerteTactile = detectAlerteGyro = false;
    return;
  }
  const engine::Touch t = input->GetTouch(0);
  const Vec2 p = t.position;
  const float h = engine().screen().size().y;
  Alerte(p);
  if (!DansZone(p)) {
    if (!Progression::UseGyro && t.phase == TouchPhase::Began && !detectAlerteTactile && p.y / h < kBandeauBas) {
      Log::Error("Alerte tactile start");
      AlertStart = p;
      detectAlerteTactile = true;
    }
    if (elo->etat == Etat::Vise) Annule();
    return;
  }
  const bool debut = t.phase == TouchPhase::Began && !SurUnWidget(t.fingerId);
  Vise(p, debut, t.phase == TouchPhase::Moved || t.phase == TouchPhase::Stationary);
  if (t.phase == TouchPhase::Ended) Relache();
}

// The wrong-gesture watch: a finger dragged while tilting aims, or a swipe
// up from the bottom strip in touch control.
void EInput::Alerte(Vec2 p) {
  const float h = engine().screen().size().y;
  if (Progression::UseGyro) {
    if (!detectAlerteGyro) {
      detectAlerteGyro = true;
      AlertStart = p;
      return;
    }
    const float dx = std::fabs(p.x - AlertStart.x), dy = std::fabs(p.y - AlertStart.y);
    if (dx + dy <= 0.2f * h) return;
    Log::Info("Alerte continue : ", dx, " ", dy);
    elo->AfficheAlerte();
    AlertStart = p;
    detectAlerteGyro = false;
  } else if (detectAlerteTactile && p.y - AlertStart.y > 0.1f * h) {
    detectAlerteTactile = false;
    elo->AfficheAlerte();
    AlertStart = p;
  }
}

// A press the screen's widgets took: a quick click on a menu button closes
// the menu in the very frame the aim would read it as a press.
bool EInput::SurUnWidget(int pointerId) {
  engine::UiSystem* ui = engine().GetSystem<engine::UiSystem>();
  return ui && ui->events().IsPointerOverWidget(pointerId);
}

void EInput::Souris() {
  const engine::Input* input = engine().GetSystem<engine::Input>();
  if (!input) return;
  const Vec2 p = input->mousePosition();
  if (!DansZone(p)) {
    if (elo->etat == Etat::Vise) Annule();
    return;
  }
  const bool tenu = input->GetMouseButton(0);
  Vise(p, input->GetMouseButtonDown(0) && !SurUnWidget(engine::EventSystem::kMouse), tenu);
  if (!tenu) Relache();
}

void EInput::Annule() {
  if (elo->eui) elo->eui->AfficheCompteur(true);
  if (camCible) camCible->StopVise();
  elo->ChangeEtat(Etat::Avant);
}

void EInput::Vise(Vec2 p, bool debut, bool tenu) {
  const engine::Transform* gyro = camCible && camCible->useGyro ? &camCible->transform() : nullptr;
  engine::RaycastHit hit;
  if (!RayonVisee::Lance(engine(), cam.get(), gyro, p, EJeu::kRegles.coucheDetecteur, EJeu::kRegles.porteeRayon, hit))
    return;
  if (debut && elo->etat == Etat::Avant) {
    if (EJeu::Bec) {
      if (camCible) camCible->StartVise();
      elo->ChangeEtat(Etat::Vise);
    } else {
      Log::Info("Bec nul...");
    }
    if (elo->eui) elo->eui->AfficheCompteur(false);
  } else if (tenu && elo->etat == Etat::Vise) {
    if (hit.layer != BuildScene::kCoucheTerrain && hit.layer != BuildScene::kCoucheBords) return;
    if (!EJeu::Bec) {
      Log::Info("pas de bec");
      return;
    }
    const float y = EJeu::kRegles.hauteurViseeTactile;
    if (camCible) {
      camCible->UpdateCible(hit.point.x, y, hit.point.z);
      camCible->Ciblee(hit.point.x, y, hit.point.z);
    }
  }
}

// Lifting the finger throws whenever the player aims, the view grown or not.
void EInput::Relache() {
  if (elo->etat != Etat::Vise) return;
  if (engine::SceneObject* bec = EJeu::Bec.get()) {
    if (Eboule* b = bec->GetComponent<Eboule>())
      b->Shoot();
    else
      Log::Info("???");
  }
  if (camCible) camCible->StopVise();
}

void EInput::EffetDoigt() {
  const engine::Input* input = engine().GetSystem<engine::Input>();
  if (!input || input->touchCount() != 1) return;
  const engine::Touch t = input->GetTouch(0);
  if (t.phase == TouchPhase::Began || t.phase == TouchPhase::Moved || t.phase == TouchPhase::Stationary) {
    Swooo::trace = true;
    if (Swooo* s = trait(); s && cam) s->TraceEcran(*cam, t.position);
  } else if (Swooo::trace) {
    FinTrait();
  }
}

void EInput::EffetSouris() {
  const engine::Input* input = engine().GetSystem<engine::Input>();
  if (!input) return;
  if (input->GetMouseButton(0)) {
    Swooo::trace = true;
    if (Swooo* s = trait(); s && cam) s->TraceEcran(*cam, input->mousePosition());
  } else if (input->GetMouseButtonUp(0) && Swooo::trace) {
    FinTrait();
  }
}

float EInput::VolumeSwoosh(float longueur) { return std::nearbyint(10 * longueur) * 0.1f; }

// One swipe per throw: its length sets the swoosh's volume.
void EInput::FinTrait() {
  if (Swooo* s = trait(); s && s->positions.size() > 1) {
    const float d = s->Longueur();
    Log::Error("VOLUME => ", d);
    if (SonsManageur* sons = EJeu::SonsActifs()) sons->PlaySwoosh(VolumeSwoosh(d));
  }
  EffaceTrait();
}

void EInput::EffaceTrait() {
  if (Swooo* s = trait()) s->Clean();
  Swooo::trace = false;
  EJeu::Effet = false;
}

}  // namespace game
