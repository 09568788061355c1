// The gyroscope test of any screen that offers one (the match panels, the
// menu's settings page). It checks that the device has a gyroscope and that
// it switches on, ticking an image for each; then, with a target image and
// a pointer image that follows the readings, it waits a time for a reading
// that differs from the first. The result is stored in the profile and the
// screen shows it. A screen derives from it, gives its tick pictures and
// what it shows for each outcome, and may change the wait's length and
// whether it runs in real or game time.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/vec.h"
#include "play/ecran_test_gyro.h"

namespace engine {
class SceneObject;
}

namespace game {

class MachineTestGyro : public engine::Component, public EcranTestGyro {
 public:
  enum class Resultat { Indisponible, Eteint, Fixe, Valide };

  static constexpr engine::Vec2 kPasEchantillon{0.001215f, 0};

  static inline bool Test = false;  // the test waits and no reading has moved yet

  engine::Ref<engine::SceneObject> ImageDisponible, ImageEnabled, ImageCible, ImagePointeur;
  bool DispoOk = false, EnabledOk = false;
  engine::Vec2 StartTest = kPasEchantillon;

  // One reading in degrees; the pointer follows it over the target.
  void UpdateTest(engine::Vec2 testPos) override;

 protected:
  // Checks the device, then starts the wait or shows why it cannot.
  void RoutineTest();

  virtual void SetCheck(engine::SceneObject* image, bool on) = 0;
  virtual void MontreResultat(Resultat r) = 0;

  // Where the pointer goes for a reading (pitch x, yaw y, in degrees), k
  // being the fraction of this frame's step: by default it eases toward the
  // target shifted by the reading. The result is kept within the square
  // around the target.
  virtual engine::Vec2 Deplace(engine::Vec2 pointeur, engine::Vec2 cible, engine::Vec2 lecture, float k,
                               float H) const;
  // The pointer moved by the reading itself: the yaw across, the pitch up.
  static engine::Vec2 Decale(engine::Vec2 pointeur, engine::Vec2 lecture, float k, float H) {
    return pointeur + engine::Vec2{k * kGain * H * lecture.y, k * kGain * H * lecture.x};
  }
  // The wait for movement starts: the screen's reader is told to feed it.
  virtual void DebutAttente();

  static constexpr float kGain = 1.5f;  // screen heights per degree of reading

  double dureeTest = 3;   // seconds of the wait
  bool tempsReel = true;  // real time, else game time

 private:
  void AfficheTest();
  engine::Routine WaitMove();
};

}  // namespace game
