// The player's finger during a training series, read every frame: with
// the ball in hand a touch in the aiming area opens the target camera, the
// held finger moves the aim point, lifting it throws, and sliding into the
// cancel strips (the left edge and the bottom) lays the throw out again.
// One touch only: a second finger freezes the aim. While a pointed ball
// flies one swipe draws the spin trail. Gestures that suggest the other
// control mode ask for its hint. On the desktop the mouse's left button
// stands in for the finger.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/vec.h"

namespace engine {
class Camera;
class SceneObject;
struct Touch;
}  // namespace engine

namespace game {

class ECamCible;
class ELogic;
class Swooo;

class EInput final : public engine::Component {
 public:
  // The aiming area: right of the left strip and above the bottom one,
  // both measured in screen heights.
  static constexpr float kBandeauGauche = 0.08f;
  static constexpr float kBandeauBas = 0.2f;

  // The swoosh's volume for a swipe whose trail runs `longueur` from its
  // first point to its last: in tenths, rounded half to even.
  static float VolumeSwoosh(float longueur);

  engine::Ref<ELogic> elo;
  engine::Ref<engine::SceneObject> cameraCible;
  engine::Ref<ECamCible> camCible;
  engine::Ref<engine::Camera> cam;
  engine::Ref<engine::SceneObject> Swoosh;
  engine::Vec2 AlertStart;
  bool detectAlerteTactile = false;
  bool detectAlerteGyro = false;

 protected:
  void Awake() override;
  void Update() override;

 private:
  bool DansZone(engine::Vec2 p) const;
  void Doigt();
  void Souris();
  bool SurUnWidget(int pointerId);
  void Alerte(engine::Vec2 p);
  void Annule();
  // The ray's part of an aim: a touch just begun starts it, a held one
  // moves the aim point.
  void Vise(engine::Vec2 p, bool debut, bool tenu);
  void Relache();
  void EffetDoigt();
  void EffetSouris();
  void FinTrait();
  void EffaceTrait();
  Swooo* trait() const;
};

}  // namespace game
