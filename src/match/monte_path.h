// The end-of-mène scoring: the balls that score fly one by one from the
// court, along an arc, to the score board of the side that scored; each
// arrival chimes, pops that side's total and adds one point. Farthest
// scoring ball first; it stops as soon as the match is over.
#pragma once

#include <array>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/vec.h"

namespace engine {
class SceneObject;
}

namespace game {

class MontePath : public engine::Component {
 public:
  using Objet = engine::Ref<engine::SceneObject>;

  // Scene values.
  float Echelle = 1;
  Objet Main;
  Objet BouleMonte;  // the flying ball, shown during a flight
  Objet UIB, UIN;    // landing points by the white and the black board
  // 0 the landing point, 1 the top of the arc, 2 the ball.
  std::array<engine::Vec3, 3> path{};

  std::vector<Objet> boules;  // still to fly
  bool RemonteBlanche = true;

  static constexpr float kVol = 1.0f;  // one flight

  void Monte(int scoreMene);
  // Tween callbacks.
  void Duree(float r);
  void Fin();

 private:
  void Remonte();
  void Termine();
};

}  // namespace game
