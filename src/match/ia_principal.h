// The computer opponent's driver: its style and precision from the level,
// the jack thrown at a random spot, and a chosen throw turned into the
// reticle, an optional spin and the release. Until the choice among
// candidate throws is built, a ball turn simply points at the jack.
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
  static inline engine::Ref<engine::SceneObject> Coch;
  static inline float PrecisionIA = 0;

  int Type = 1;
  engine::Ref<engine::SceneObject> Main;
  engine::Ref<engine::SceneObject> viseur;
  bool Debog = false;
  bool oneShot = false;

  // The style of a level: levels 1 to 24 cycle through 0 to 4, any other 4.
  static int TypeDuNiveau(int level);
  static float CalculPrecision(int level);

  void Dropped();
  void Solution(bool tire, engine::Vec3 Position, engine::Vec2 effet);

 protected:
  void Awake() override;

 private:
  engine::Routine LanceCoch();
  engine::Routine Shoot();
  engine::Routine SimuleEffet(engine::Vec2 effet);
  engine::Vec3 PointeVersBouchon() const;
};

}  // namespace game
