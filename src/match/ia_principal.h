// The computer opponent's driver, on the object "IA": its style and
// precision from the level played, the jack thrown at a random spot, and the
// throw chosen by IAPropose turned into what a player's throw goes through:
// the black throw mode, the reticle at the aim, a simulated spin swipe and
// the release.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/vec.h"

namespace engine {
class SceneObject;
}

namespace game {

class IAPrincipal : public engine::Component {
 public:
  static inline bool DebugIA = false;
  static inline engine::Ref<engine::SceneObject> Coch;  // the jack as known when the turn started
  static inline float PrecisionIA = 0;

  int Type = 1;
  engine::Ref<engine::SceneObject> Main;
  engine::Ref<engine::SceneObject> viseur;
  // Stands at the computer's throwing spot, facing the jack.
  engine::Ref<engine::SceneObject> Guide;
  bool Debog = false;
  bool oneShot = false;

  static constexpr float kHauteurGuide = 0.175f;

  // The style of a level: levels 1 to 24 cycle through 0 to 4, any other 4.
  static int TypeDuNiveau(int level);
  static float CalculPrecision(int level);
  // How far short of its target a pointed ball is aimed, in arrow lengths.
  static float AvancePointe(int type);
  static const char* NomStyle(int type);

  // A black ball, or a jack the computer is to throw, is in hand.
  void Dropped();
  // Throws as chosen: a shot when `tire`, at `Position`, with the spin `effet`.
  void Solution(bool tire, engine::Vec3 Position, engine::Vec2 effet);

 protected:
  void Awake() override;

 private:
  void Mesure();
  engine::Routine LanceCoch();
  engine::Routine Shoot();
  engine::Routine SimuleEffet(engine::Vec2 effet);
};

}  // namespace game
