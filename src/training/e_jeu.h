// The training controller as the shared match objects see it: the thrown
// ball and the main camera, the flags of the throw, the ball set's values
// and the training's rule data. ELogic is the one component built on it.
// The training has one side, the player's, which throws every ball.
#pragma once

#include <limits>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/vec.h"
#include "play/regles_mode.h"

namespace engine {
class SceneObject;
}

namespace game {

class ELogic;
class SonsManageur;

// Where the training's match objects differ from the solo's.
constexpr ReglesMode ReglesEntrainement() {
  ReglesMode r;
  r.horsJeuY = -2;  // the out-of-play volumes take the rest
  r.horsJeuZ = std::numeric_limits<float>::infinity();
  r.facteurEffet = 1;
  r.rouleSeulLance = true;
  r.seuilCarreau = 0.5f;
  r.sonAuCarreau = false;  // the contact already sounds
  r.sansErreurSousViseurFixe = false;
  r.hauteurViseeTactile = 0.13f;
  return r;
}

class EJeu : public engine::Component {
 public:
  static constexpr ReglesMode kRegles = ReglesEntrainement();

  static inline bool Tir = true;     // the series shoots; false: it points
  static inline bool Effet = false;  // a spin swipe may be drawn for this throw
  // The thrown ball of the current throw, and the main camera (a scene
  // value); one controller plays at a time.
  static inline engine::Ref<engine::SceneObject> Bec, MainCam;
  static inline engine::Ref<engine::SceneObject>& bec = Bec;
  static inline engine::Ref<engine::SceneObject>& mainCam = MainCam;
  static inline bool Lancer = false;  // a release is under way
  static inline bool Fin = false;     // never set: the training leaves through its screen

  // The controller of the thrown ball, and what the shared objects read of it.
  static ELogic* Actif();
  static SonsManageur* SonsActifs();
  static bool Pointe(bool) { return !Tir; }
  static bool AuTour(bool blanche) { return blanche; }
  static bool LanceurPointe() { return !Tir; }
  static float Resistance(bool);
  static float Rebond(bool);
  // Impacts sound from the balls' contacts, not from their speed.
  static bool EnMouvement() { return false; }

  // A track pixel under a moving ball.
  virtual void Trace(engine::Vec3 p) = 0;
};

}  // namespace game
