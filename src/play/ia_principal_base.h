// The computer player's driver, whatever the mode: its style and precision
// for the turn, the guide at the throwing spot, the jack thrown at a random
// spot, and the throw chosen by the proposals turned into what a person's
// throw goes through: the reticle at the aim, a simulated spin swipe and the
// release, with pauses a person can follow. The mode M names its three
// components and gives the object in hand and the match state; the mode's
// own driver gives the level, the style, the reticle and the release.
#pragma once

#include <algorithm>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/vec.h"

namespace engine {
class SceneObject;
}

namespace game {

template <class M>
class IAPrincipalBase : public engine::Component {
 public:
  static inline bool DebugIA = false;
  static inline float PrecisionIA = 0;

  int Type = 1;
  // Where the throw is aimed.
  engine::Ref<engine::SceneObject> viseur;
  // Stands at the computer's throwing spot, facing the jack.
  engine::Ref<engine::SceneObject> Guide;
  bool Debog = false;
  bool oneShot = false;

  static constexpr float kHauteurGuide = 0.175f;

  static float CalculPrecision(int level) { return std::clamp(static_cast<float>(level) * 0.033f, 0.0f, 1.0f); }

  // The object in hand is the computer's to throw.
  void Dropped();
  // Throws as chosen: a shot when `tire`, at `Position`, with the spin
  // `effet`. Only the first choice of a turn is played.
  void Solution(bool tire, engine::Vec3 Position, engine::Vec2 effet);

 protected:
  // The turn's level and style.
  virtual int Niveau() const = 0;
  virtual int RetourneType() = 0;
  // The jack the guide faces; none leaves the guide where it is.
  virtual engine::SceneObject* BouchonDuTour() = 0;
  // The jack throw waits for this.
  virtual bool PanneauLibre() const { return true; }
  // The reticle shown for the throw and moved toward `cible`.
  virtual void Montre(bool tire, engine::Vec3 cible) = 0;
  virtual void Vise(engine::Vec3 cible) = 0;
  // The release of the object in hand.
  virtual void Lache(engine::SceneObject& bec, bool tire) = 0;

  void Mesure();

 private:
  engine::Routine LanceCoch();
  engine::Routine Shoot(bool tire);
  engine::Routine SimuleEffet(engine::Vec2 effet);

  // The ball the spin in wait was drawn for.
  engine::Ref<engine::SceneObject> effetPour_;
};

}  // namespace game
