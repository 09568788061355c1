// The bodies of InputManagerBase, included only by the .cpp that
// instantiates it for its mode.
#pragma once

#include <cmath>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/platform/platform_identity.h"
#include "engine/render/camera.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_system.h"
#include "play/bouchon_base.h"
#include "play/boule_base.h"
#include "play/cam_plan_base.h"
#include "play/camera_cible_base.h"
#include "play/input_manager_base.h"
#include "play/pointeur.h"
#include "play/rayon_visee.h"
#include "play/swooo.h"
#include "play/viseur_base.h"
#include "profile/device_services.h"
#include "profile/fader.h"
#include "profile/progression.h"
#include "profile/sons_manageur.h"

namespace game {

namespace input_detail {

// A canceled touch ends a gesture just as a lifted finger does, so a touch taken away by the
// system leaves no stroke or aim open.
inline bool Fini(engine::TouchPhase p) { return p == engine::TouchPhase::Ended || p == engine::TouchPhase::Canceled; }

// Yields null for an empty reference, so a lookup can be chained on an object that was not found;
// the callers test the pointer they get.
template <typename T>
T* Composant(const engine::Ref<engine::SceneObject>& o) {
  return o ? o->GetComponent<T>() : nullptr;
}

}  // namespace input_detail

template <ControleurPartie C>
void InputManagerBase<C>::Awake() {
  mainCamera = engine().Find("Main Camera");
  GO_viseur = engine().Find("Viseur");
  cameraPlan = engine().Find("CameraPlan");
  cameraCible = engine().Find("CameraCible");
  cam = input_detail::Composant<engine::Camera>(mainCamera);
  viseur = input_detail::Composant<ViseurBase<C>>(GO_viseur);
  CPlan = input_detail::Composant<engine::Camera>(cameraPlan);
  camCible = input_detail::Composant<CameraCibleBase<C>>(cameraCible);
  CAMcible = input_detail::Composant<engine::Camera>(cameraCible);
}

// In pixels, like the pointer positions; the strip and the drag thresholds are fractions of it.
template <ControleurPartie C>
float InputManagerBase<C>::Hauteur() const { return engine().screen().size().y; }

// The limit itself belongs to the strip: with hauteurVise at 0.25 on a 1000-pixel screen, y = 250
// is in the strip and y = 251 is above it.
template <ControleurPartie C>
bool InputManagerBase<C>::AuDessus(engine::Vec2 p) const { return p.y / Hauteur() > hauteurVise; }

// True while a swipe is read as spin. UneTouche and Souris then send the pointer to the trace, and
// EffaceTrait closes the window by clearing Effet.
template <ControleurPartie C>
bool InputManagerBase<C>::FenetreEffet() const { return C::Effet && JoueurAuTour() && C::Pointe(true); }

template <ControleurPartie C>
bool InputManagerBase<C>::ParInclinaison() const { return Progression::UseGyro; }

// Without a UI system no widget can hold the pointer, so the answer is false and the press goes to
// the game.
template <ControleurPartie C>
bool InputManagerBase<C>::SurUnWidget(int pointerId) {
  engine::UiSystem* ui = engine().template GetSystem<engine::UiSystem>();
  return ui && ui->events().IsPointerOverWidget(pointerId);
}

template <ControleurPartie C>
bool InputManagerBase<C>::VueOccupee() { return CamPlanBase<C>::CamPlanOn || CamPlanBase<C>::CamPlanZoom; }

template <ControleurPartie C>
bool InputManagerBase<C>::EstPiece() { return C::bec && C::bec->name().find("euro") != std::string::npos; }

// The jack is the player's when the player throws the jack of this mène, a
// ball when it is the white side's turn; the coin never is.
template <ControleurPartie C>
bool InputManagerBase<C>::AMoi() const {
  engine::SceneObject* bec = C::bec.get();
  if (!bec || EstPiece()) return false;
  // The search is case-sensitive and matches both "Cochonnet" and "cochonnet". It comes before the
  // component test, so an object with such a name follows the jack's rule whatever it carries.
  if (bec->name().find("och") != std::string::npos) return JackAMoi();
  return bec->template GetComponent<BouleBase<C>>() && JoueurAuTour();
}

template <ControleurPartie C>
Swooo* InputManagerBase<C>::trait() const { return input_detail::Composant<Swooo>(Swoosh); }

template <ControleurPartie C>
CamPlanBase<C>* InputManagerBase<C>::plan() const { return input_detail::Composant<CamPlanBase<C>>(cameraPlan); }

template <ControleurPartie C>
void InputManagerBase<C>::Update() {
  // Returning here leaves the aim, the trace and the alert flags as they stand; they are taken up
  // again when updates resume.
  if (Suspendu() || C::Fin || Fader::Fading) return;
  DeviceServices* device = engine().template GetSystem<DeviceServices>();
  const engine::Platform platform = device ? device->identity().platform() : engine::PlatformIdentity().platform();
  const engine::Input* input = engine().template GetSystem<engine::Input>();
  // A desktop's touch screen takes the fingers' rules where the mode gives them.
  const bool doigts = C::kRegles.doigtsSurBureau && input && input->touchCount() > 0;
  // The mouse path replaces the touch path for the frame; the two are not mixed.
  if (platform == engine::Platform::DesktopDevelopment && !doigts) {
    Souris();
    return;
  }
  if (EnAnimationDeFin()) {
    if (Swooo* s = trait(); C::kRegles.effaceTraitEnFin && s && !s->positions.empty()) s->Clean();
    return;
  }
  if (!input) return;
  switch (input->touchCount()) {
    case 0:
      // With no finger left there may be no Ended phase to react to, so the aim is closed here
      // without a throw. AnnuleVisee also stops the target camera, while the other rule clears the
      // flag alone.
      if (C::kRegles.doigtsPerdusFerment)
        AnnuleVisee();
      else
        CameraCibleBase<C>::Vise = false;
      break;
    case 1:
      touch[0] = input->GetTouch(0);
      UneTouche();
      break;
    case 2: {
      if (CamPlanBase<C>::CamPlanZoom) break;
      const engine::Touch t0 = input->GetTouch(0), t1 = input->GetTouch(1);
      const bool gardes = C::kRegles.deuxDoigtsGardes;
      // With deuxDoigtsGardes the strip test reads the positions an earlier call left in touch[],
      // so it has to come before the writes below.
      const engine::Vec2 a = gardes ? touch[0].position : t0.position, b = gardes ? touch[1].position : t1.position;
      // A finger resting in the strip leaves the other one aiming.
      const bool deux =
          CamPlanBase<C>::CamPlanOn || (AuDessus(a) && AuDessus(b) && (CameraCibleBase<C>::Vise || C::Effet));
      if (deux) {
        touch[0] = t0;
        touch[1] = t1;
        DeuxTouches();
      } else if (AuDessus(a)) {
        touch[0] = t0;
        UneTouche();
      } else if (AuDessus(b)) {
        touch[0] = t1;
        UneTouche();
      }
      // Stored after the routing: a single-finger branch may have put t1 into touch[0], and the
      // next frame's strip test needs both fingers back in their own slots.
      if (gardes && C::kRegles.deuxDoigtsStockes) {
        touch[0] = t0;
        touch[1] = t1;
      }
      break;
    }
    // Three fingers or more change nothing; an aim under way stays held.
    default:
      break;
  }
}

template <ControleurPartie C>
void InputManagerBase<C>::UneTouche() {
  const engine::Touch& t = touch[0];
  // Comes before the spin window's early return, so the alert flags follow a touch that draws spin
  // too.
  AlerteTactile(t);
  if (FenetreEffet()) {
    EffetDoigt(t);
    return;
  }
  if (t.phase == engine::TouchPhase::Began && AuDessus(t.position)) {
    // A touch that begins on a widget starts no aim, and its later moves cannot start one either,
    // since Pose is the one touch handler that calls DebuteVisee.
    if (!SurUnWidget(t.fingerId)) Pose(t);
  } else if (input_detail::Fini(t.phase)) {
    Leve(t);
  } else {
    Glisse(t);
  }
}

// Wrong gestures: dragging up from the bottom of the screen in touch
// control, or dragging the finger while aiming by tilting.
template <ControleurPartie C>
void InputManagerBase<C>::AlerteTactile(const engine::Touch& t) {
  const float h = Hauteur(), w = engine().screen().size().x;
  const engine::Vec2 p = t.position;
  const bool occupee = VueOccupee();
  if (!ParInclinaison()) {
    // Arms the touch alert. The side margins are measured in screen heights: on a 2000 by 1000
    // screen the finger must land with x between 200 and 1800.
    if (!detectAlerteTactile && !occupee && !CameraCibleBase<C>::Vise && !C::Lancer && t.phase == engine::TouchPhase::Began &&
        JoueurAuTour() && p.y / h < hauteurVise && p.x > 0.2f * h && p.x < w - 0.2f * h) {
      detectAlerteTactile = true;
      RetireAlerte();
      AlertStart = p;
      engine::Log::Info("Alerte start");
    }
  } else if (!detectAlerteGyro && !occupee && JoueurAuTour() && !C::Lancer && CameraCibleBase<C>::ZoomOK &&
             CameraCibleBase<C>::Vise && (t.phase == engine::TouchPhase::Began || t.phase == engine::TouchPhase::Moved)) {
    // A moving finger can arm this alert as well, but the alert on display is withdrawn at a new
    // touch and not in the middle of a drag.
    if (t.phase == engine::TouchPhase::Began)
      RetireAlerte();
    detectAlerteGyro = true;
    AlertStart = p;
    engine::Log::Info("Alerte start");
  }
  // The last position of a touch raises no alert. Without alerteParGeste an armed flag outlives
  // the finger and keeps its AlertStart.
  if (input_detail::Fini(t.phase)) {
    if (C::kRegles.alerteParGeste) FinGeste();
    return;
  }
  if (occupee) return;
  // Screen y grows upward, so a negative difference is an upward drag: on a 1000-pixel height, a
  // start at y = 100 alerts once the finger passes 200.
  if (detectAlerteTactile && AlertStart.y - p.y < -0.1f * h) {
    detectAlerteTactile = false;
    // The flag is cleared before the alert, so one arming gives one alert.
    Alerte(p);
  } else if (detectAlerteGyro && t.phase == engine::TouchPhase::Moved &&
             std::fabs(AlertStart.x - p.x) + std::fabs(AlertStart.y - p.y) > 0.2f * h) {
    detectAlerteGyro = false;
    Alerte(p);
  }
}

template <ControleurPartie C>
void InputManagerBase<C>::Alerte(engine::Vec2 p) {
  const engine::Vec2 d = AlertStart - p;
  engine::Log::Info("Alerte continue : (", d.x, ", ", d.y, ")");
  DemandeAlerte();
  // The next drag is measured from where this one raised its alert.
  AlertStart = p;
}

template <ControleurPartie C>
void InputManagerBase<C>::EffetDoigt(const engine::Touch& t) {
  // A stationary finger adds no point but leaves the stroke open; the stroke closes when the touch
  // ends or is canceled.
  if (t.phase == engine::TouchPhase::Began || t.phase == engine::TouchPhase::Moved) {
    Swooo::trace = true;
    Trait(t.position);
    TraitDessine();
  } else if (input_detail::Fini(t.phase)) {
    FinTrait();
  }
}

// A finger just down above the strip.
template <ControleurPartie C>
void InputManagerBase<C>::Pose(const engine::Touch& t) {
  if (VueOccupee()) return;
  if (!C::Lancer && !CameraCibleBase<C>::Vise && C::bec && viseur) {
    // The object in hand may be the coin or belong to the other side, so ownership is checked
    // before the aim starts.
    if (AMoi()) DebuteVisee();
  } else if (C::Lancer) {
    if (!C::Effet) {
      // The throw has left and its spin is over, so a trace still showing is a leftover.
      if (Swooo::trace && JoueurAuTour()) EffaceTrait();
    } else if (C::kRegles.traitSurTir && JoueurAuTour()) {
      // Reached when Effet is set but UneTouche found the spin window closed, which on the
      // player's turn means C::Pointe(true) was false. The trace starts here and Glisse extends
      // it.
      Swooo::trace = true;
      Trait(t.position);
    }
  }
}

// A finger held, moved, or just down in the strip.
template <ControleurPartie C>
void InputManagerBase<C>::Glisse(const engine::Touch& t) {
  // In the plan view a drag pans the camera and goes no further, so it cannot move the reticle.
  if (t.phase == engine::TouchPhase::Moved && CamPlanBase<C>::CamPlanOn && AuDessus(t.position)) {
    Deplace(t.deltaPosition);
    return;
  }
  if (!AuDessus(t.position)) {
    // Sliding down into the strip is how the player gives up an aim without throwing.
    AnnuleVisee();
    return;
  }
  engine::Vec3 point;
  int couche = 0;
  if (!Rayon(t.position, point, couche)) {
    // A ray that hits nothing keeps the aim and the last target; the aim falls if the object in
    // hand has changed.
    BecChange();
    return;
  }
  if (!CameraCibleBase<C>::Vise) {
    if (C::Lancer && JoueurAuTour() && Swooo::trace && !CamPlanBase<C>::CamPlanOn) Trait(t.position);
    return;
  }
  if (CamPlanBase<C>::CamPlanOn) return;
  if (Swooo::trace && JoueurAuTour()) EffaceTrait();
  // Hits on other layers leave the reticle where it is. The height is fixed by the rules, so x and
  // z alone come from the hit.
  if (couche == C::kRegles.coucheSol || couche == C::kRegles.coucheBords)
    Suit({point.x, C::kRegles.hauteurViseeTactile, point.z});
  BecChange();
}

// The held aim moves the reticle for the object it aims.
template <ControleurPartie C>
void InputManagerBase<C>::Suit(engine::Vec3 cible) {
  const bool suit = C::kRegles.suitBecVise;
  if (!C::bec || (suit && !BecVise)) {
    engine::Log::Info("pas de bec");
    return;
  }
  // With suitBecVise the object must still be the one the aim began with; otherwise ownership is
  // worked out again at each move.
  if (suit ? C::bec == BecVise && JoueurAuTour() : AMoi()) Vers(cible);
}

// Another object in hand ends the aim begun for the last one.
template <ControleurPartie C>
void InputManagerBase<C>::BecChange() {
  if (C::kRegles.suitBecVise && CameraCibleBase<C>::Vise && C::bec != BecVise) AnnuleVisee();
}

template <ControleurPartie C>
void InputManagerBase<C>::FinGeste() {
  detectAlerteTactile = false;
  // Under alerteInclineeDure the tilt alert stays armed from one gesture to the next.
  if (!C::kRegles.alerteInclineeDure) detectAlerteGyro = false;
}

// Lifting above the strip is the throw itself; lifting in the strip cancels. The aim ends in both
// cases, so a finger lifted before ZoomOK is set drops the aim with no throw.
template <ControleurPartie C>
void InputManagerBase<C>::Leve(const engine::Touch& t) {
  if (Swooo::trace && JoueurAuTour()) EffaceTrait();
  if (AuDessus(t.position)) {
    if (C::bec && !EstPiece() && CameraCibleBase<C>::ZoomOK && CameraCibleBase<C>::Vise && !CamPlanBase<C>::CamPlanOn &&
        PeutLancer())
      Lache(*C::bec);
    CameraCibleBase<C>::Vise = false;
    if (camCible) camCible->StopVise();
  } else if (!VueOccupee()) {
    AnnuleVisee();
  }
}

// Two fingers do not aim or draw: the pinch counts in the plan view, then a pending aim is
// canceled unthrown and the trace erased.
template <ControleurPartie C>
void InputManagerBase<C>::DeuxTouches() {
  if (CamPlanBase<C>::CamPlanOn) Pince();
  AnnuleVisee();
  if (Swooo::trace) EffaceTrait();
}

// Spreading the fingers zooms in.
template <ControleurPartie C>
void InputManagerBase<C>::Pince() {
  if (!CPlan) return;
  const engine::Touch &a = touch[0], &b = touch[1];
  // The earlier spacing is rebuilt by taking each finger's own movement off its position. Fingers
  // going from 100 to 150 pixels apart change the size by -50 * orthoZoomSpeed, and a smaller
  // orthographic size shows less ground.
  const float avant = engine::Vec2::Distance(a.position - a.deltaPosition, b.position - b.deltaPosition);
  const float apres = engine::Vec2::Distance(a.position, b.position);
  CPlan->orthographicSize += (avant - apres) * orthoZoomSpeed;
  ClampCamPlan(CPlan->orthographicSize);
}

// The size argument is not used: the camera's own size is clamped.
template <ControleurPartie C>
void InputManagerBase<C>::ClampCamPlan(float /*size*/) {
  CamPlanBase<C>::UpdateRecadre = false;
  if (!CPlan) return;
  // Under largeurSelonDecalage the further the camera stands from x = 0, the less it may show: a
  // largeurPlan of 10 with the camera at x = -3 leaves a maximum of 7.
  const float decalage = C::kRegles.largeurSelonDecalage ? std::fabs(CPlan->transform().position().x) : 0;
  const float max = C::kRegles.largeurPlan - decalage;
  engine::Log::Warning("Clamp CamPlan, max: ", max);
  float& s = CPlan->orthographicSize;
  if (s < C::kRegles.tailleMinPlan)
    s = C::kRegles.tailleMinPlan;
  else if (s > max)
    s = max;
  if (CamPlanBase<C>* p = plan()) p->Move({});
}

template <ControleurPartie C>
void InputManagerBase<C>::Deplace(engine::Vec2 mouvement) {
  if (CamPlanBase<C>* p = plan()) p->Move(mouvement);
  // The clamp follows the move because the largest size can depend on the camera's new x. The 0
  // passed without a plan camera has no effect, as ClampCamPlan then returns early.
  ClampCamPlan(CPlan ? CPlan->orthographicSize : 0);
}

// The callers have checked that there is an object in hand and a reticle; MontreViseur uses the
// reticle without testing it. BecVise keeps the aimed object so that Suit and BecChange can notice
// a swap.
template <ControleurPartie C>
void InputManagerBase<C>::DebuteVisee() {
  CameraCibleBase<C>::Vise = true;
  if (camCible) camCible->Zoom();
  BecVise = C::bec;
  MontreViseur();
  if (SonsManageur* sons = C::SonsActifs()) sons->BaisseCommentairesFond();
}

template <ControleurPartie C>
void InputManagerBase<C>::MontreViseur() {
  if (camCible && camCible->useGyro)
    viseur->StartGyro();
  else
    viseur->Montre();
}

// The reticle and the target camera are given the same point, so they stay on one target.
template <ControleurPartie C>
void InputManagerBase<C>::Vers(engine::Vec3 cible) {
  const bool gyro = camCible && camCible->useGyro;
  if (viseur) viseur->UpdateCible(cible, gyro);
  if (camCible) camCible->Cible(cible);
}

// Ends the aim without throwing. It does nothing when no aim is on, so it can be called frame
// after frame without stopping the camera again.
template <ControleurPartie C>
void InputManagerBase<C>::AnnuleVisee() {
  if (!CameraCibleBase<C>::Vise) return;
  CameraCibleBase<C>::Vise = false;
  if (camCible) camCible->StopVise();
}

// An object that carries neither a ball nor a jack component is left where it is.
template <ControleurPartie C>
void InputManagerBase<C>::Lache(engine::SceneObject& bec) {
  if (auto* b = bec.template GetComponent<BouleBase<C>>())
    b->Shoot();
  else if (auto* coch = bec.template GetComponent<BouchonBase<C>>())
    coch->Shoot();
}

// Clearing Effet as well closes the spin window, so one ended stroke uses up the spin of this
// throw.
template <ControleurPartie C>
void InputManagerBase<C>::EffaceTrait() {
  if (Swooo* s = trait()) s->Clean();
  Swooo::trace = false;
  C::Effet = false;
}

template <ControleurPartie C>
void InputManagerBase<C>::Trait(engine::Vec2 ecran) {
  if (!cam) return;
  if (Swooo* s = trait()) s->TraceEcran(*cam, ecran);
}

// The end of a swipe: its length sets the swoosh's volume.
template <ControleurPartie C>
void InputManagerBase<C>::FinTrait() {
  // A stroke of one point has no length and makes no sound. The length must be read before
  // EffaceTrait cleans the trace.
  if (Swooo* s = trait(); s && s->positions.size() > 1)
    if (SonsManageur* sons = C::SonsActifs()) sons->PlaySwoosh(VolumeSwoosh(s->Longueur()));
  EffaceTrait();
  TraitTermine();
}

template <ControleurPartie C>
float InputManagerBase<C>::VolumeSwoosh(float longueur) const {
  // Rounds to the nearest tenth: a length of 0.47 gives 4.7, then 5, then 0.5. Nothing caps it
  // here, so 1.26 gives 1.3.
  return std::round(10 * longueur) * 0.1f;
}

// `point` and `couche` are written on a hit alone; after false they keep the caller's values. The
// target camera's transform is handed to the ray when aiming by gyroscope.
template <ControleurPartie C>
bool InputManagerBase<C>::Rayon(engine::Vec2 ecran, engine::Vec3& point, int& couche) const {
  const engine::Transform* gyro = camCible && camCible->useGyro ? &camCible->transform() : nullptr;
  engine::RaycastHit hit;
  if (!RayonVisee::Lance(engine(), cam.get(), gyro, ecran, C::kRegles.coucheDetecteur, kPortee, hit)) return false;
  point = hit.point;
  couche = hit.layer;
  return true;
}

// The desktop: the left button is one finger.
template <ControleurPartie C>
void InputManagerBase<C>::Souris() {
  const engine::Input* input = engine().template GetSystem<engine::Input>();
  if (!input) return;
  const engine::Vec2 p = input->mousePosition();
  const bool tenu = input->GetMouseButton(0), appui = input->GetMouseButtonDown(0), relache = input->GetMouseButtonUp(0);
  const float h = Hauteur(), w = engine().screen().size().x;
  const bool occupee = VueOccupee();

  // The alert is tested before the code further down arms it, so the frame that sets AlertStart
  // cannot also be the one that raises the alert.
  if (ParInclinaison()) {
    if (detectAlerteGyro && tenu && !occupee && !C::Lancer &&
        std::fabs(AlertStart.x - p.x) + std::fabs(AlertStart.y - p.y) > 0.2f * h) {
      detectAlerteTactile = detectAlerteGyro = false;
      Alerte(p);
    }
  } else if (detectAlerteTactile && tenu && !occupee && !CameraCibleBase<C>::Vise && p.y - AlertStart.y > 0.05f * h) {
    detectAlerteTactile = false;
    Alerte(p);
  }

  if (AuDessus(p)) {
    engine::Vec3 point;
    int couche = 0;
    if (Rayon(p, point, couche)) {
      if (appui && !CameraCibleBase<C>::Vise && !C::Lancer && !SurUnWidget(engine::EventSystem::kMouse)) {
        if (CamPlanBase<C>::CamPlanOn)
          touchPosition = p;
        else if (!occupee && C::bec && viseur && AMoi())
          DebuteVisee();
      }
      // Without suitBecVise ownership is checked here at each frame; with it, Suit compares the
      // object with BecVise.
      if (CameraCibleBase<C>::Vise && tenu && !occupee && (C::kRegles.suitBecVise || AMoi())) {
        // A layer-10 hit aims at the hit point as it is.
        if (couche == C::kRegles.coucheSol)
          Suit(point);
        else if (couche == C::kRegles.coucheBords)
          Suit({point.x, C::kRegles.hauteurVisee, point.z});
      }
      // The press frame is left out because it has just set the anchor.
      if (CamPlanBase<C>::CamPlanOn && tenu && !appui) {
        const engine::Vec2 decalage = touchPosition - p;
        Deplace(decalage);
        // The same offset twice running means the pointer has stopped, so the anchor catches up
        // and the pan ends. With the anchor at 100 and the pointer held at 80, two frames move by
        // 20 and the third by 0.
        if (decalage == OldTouchPosition) touchPosition = p;
        OldTouchPosition = decalage;
      }
    }
    // Tests that the button is up, not that it was released this frame, so an aim still ends if
    // the release fell in a frame Update skipped. A changed object is left to BecChange, which
    // cancels without throwing.
    if (!tenu && CameraCibleBase<C>::Vise && (!C::kRegles.suitBecVise || C::bec == BecVise)) {
      if (C::bec && !EstPiece() && CameraCibleBase<C>::ZoomOK && PeutLancer()) Lache(*C::bec);
      CameraCibleBase<C>::Vise = false;
      if (camCible) camCible->StopVise();
    }
  } else {
    AnnuleVisee();
  }
  BecChange();

  const engine::Vec2 molette = input->mouseScrollDelta();
  if (CamPlanBase<C>::CamPlanOn && molette.y != 0 && CPlan) {
    // A positive scroll shrinks the size and so zooms in.
    CPlan->orthographicSize -= molette.y;
    ClampCamPlan(CPlan->orthographicSize);
  }

  if (ParInclinaison()) {
    // A button still held after an alert arms the next one at once, so a long drag alerts again
    // for each further 0.2 screen height covered.
    if (!detectAlerteGyro && !occupee && JoueurAuTour() && !C::Lancer && tenu) {
      detectAlerteTactile = detectAlerteGyro = true;
      AlertStart = p;
      engine::Log::Warning("Alerte AlertStart");
    }
  } else if (!detectAlerteTactile && tenu && !C::Lancer && JoueurAuTour() && !occupee &&
             p.y / h < hauteurVise && p.x > 0.2f * h && p.x < w - 0.2f * h) {
    detectAlerteTactile = true;
    AlertStart = p;
    engine::Log::Info("Alerte start");
  }
  // The button is already up on this frame, so the tests above cannot have armed the flags that
  // are cleared here.
  if (relache && C::kRegles.alerteParGeste) FinGeste();

  if (FenetreEffet()) {
    if (tenu) {
      Swooo::trace = true;
      Trait(p);
    }
    if (relache && Swooo::trace) {
      // With the mouse TraitDessine is called once, at the release, where a finger calls it at
      // each point of the stroke.
      TraitDessine();
      FinTrait();
    }
  } else if (Swooo::trace) {
    // The spin window closed with a stroke still open, for instance when the turn passed, so the
    // stroke is dropped without sound.
    EffaceTrait();
  }
}

}  // namespace game
