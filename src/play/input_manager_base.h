// The player's fingers in a match, whatever the mode: a finger put down on
// the court opens the target camera and shows the reticle, the held finger
// moves the aim point, lifting it throws once the target view has grown;
// sliding into the bottom strip or a second finger cancels. The enlarged
// overhead view pans and pinch-zooms; while the player's pointed ball flies
// a swipe draws the spin trail; an upward drag from the bottom of the screen
// (touch control) or a drag while aiming by tilting asks for the hint
// pop-up. On the desktop the mouse's left button stands in for one finger.
//
// It keeps no shared state: every decision is read from and written to the
// flags of the controller, the target and overhead cameras and Swooo. The
// mode says when input is suspended and who may throw the jack.
#pragma once

#include <array>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/vec.h"
#include "engine/input/touch.h"
#include "play/controleur_partie.h"

namespace engine {
class Camera;
class SceneObject;
}  // namespace engine

namespace game {

template <ControleurPartie C>
class CameraCibleBase;
template <ControleurPartie C>
class CamPlanBase;
template <ControleurPartie C>
class ViseurBase;
class Swooo;

template <ControleurPartie C>
class InputManagerBase : public engine::Component {
 public:
  static constexpr float kPortee = 15;  // aiming rays

  engine::Ref<engine::SceneObject> Swoosh;
  float orthoZoomSpeed = 0.5f;
  engine::Ref<engine::Camera> cam;
  engine::Ref<engine::SceneObject> mainCamera, cameraCible, cameraPlan, GO_viseur;
  engine::Ref<engine::Camera> CAMcible, CPlan;
  engine::Ref<ViseurBase<C>> viseur;
  engine::Ref<CameraCibleBase<C>> camCible;
  engine::Ref<engine::SceneObject> BecVise;  // in hand when the current aim began
  std::array<engine::Touch, 2> touch{};
  engine::Vec2 touchPosition, OldTouchPosition;
  engine::Vec2 AlertStart;
  float hauteurVise = C::kRegles.hauteurBandeau;
  bool detectAlerteTactile = false;
  bool detectAlerteGyro = false;

  void UneTouche();
  void DeuxTouches();
  void ClampCamPlan(float size);

 protected:
  void Awake() override;
  void Update() override;

  // Hooks of the mode's input.
  virtual bool Suspendu() const { return false; }        // a pause or a toss holds input
  virtual bool EnAnimationDeFin() const { return false; }  // touch waits for an end animation
  virtual bool JackAMoi() const { return true; }          // the player throws this jack
  virtual void RetireAlerte() {}                         // a hint pop-up goes
  virtual void DemandeAlerte() {}                        // a wrong gesture asks for the hint
  virtual bool ParInclinaison() const;                   // the player aims by tilting
  virtual bool PeutLancer() const { return true; }       // a release now throws
  virtual bool FenetreEffet() const;                     // a swipe now draws the player's spin
  virtual void TraitDessine() {}                         // the player draws a spin swipe
  virtual bool JoueurAuTour() const { return C::AuTour(true); }  // this device's player throws now
  virtual void MontreViseur();                           // an aim begins: the reticle shows
  virtual void Lache(engine::SceneObject& bec);          // the object in hand is thrown
  virtual float VolumeSwoosh(float longueur) const;      // a finished swipe's sound
  virtual void TraitTermine() {}                         // a spin swipe has ended, its trail gone

 private:
  void Souris();
  void AlerteTactile(const engine::Touch& t);
  void Alerte(engine::Vec2 p);
  void EffetDoigt(const engine::Touch& t);
  void Pose(const engine::Touch& t);
  void Glisse(const engine::Touch& t);
  void Leve(const engine::Touch& t);
  void Pince();

  void DebuteVisee();
  void Vers(engine::Vec3 cible);
  void Suit(engine::Vec3 cible);
  void BecChange();
  void AnnuleVisee();
  void FinGeste();
  void EffaceTrait();
  void Trait(engine::Vec2 ecran);
  void FinTrait();
  bool Rayon(engine::Vec2 ecran, engine::Vec3& point, int& couche) const;
  void Deplace(engine::Vec2 mouvement);

  bool AuDessus(engine::Vec2 p) const;
  // A press on a button (pause, throw mode, the overview's) is the button's
  // alone: it must not also start an aim.
  bool SurUnWidget(int pointerId);
  static bool VueOccupee();
  bool AMoi() const;
  static bool EstPiece();
  float Hauteur() const;
  Swooo* trait() const;
  CamPlanBase<C>* plan() const;
};

}  // namespace game
