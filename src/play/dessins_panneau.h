// The pictures of the message panel and the hint pop-up, drawn in code from
// signed distances: check boxes, stars, the gyroscope test's target and
// pointer, frames, and the picture sequences of the aiming gestures (a
// finger pulling back on a phone, a phone tilted left and right).
#pragma once

#include <memory>
#include <vector>

#include "engine/core/vec.h"

namespace engine {
struct Sprite;
}

namespace game {

class DessinsPanneau {
 public:
  DessinsPanneau() = delete;

  using Sprite = std::shared_ptr<const engine::Sprite>;

  static Sprite Check(bool on);
  static Sprite Etoile(engine::Color couleur);
  static Sprite Cible();
  static Sprite Pointeur();
  // A sliced rounded outline, for frames over backgrounds.
  static Sprite Cadre();
  // `count` pictures of the touch gesture (tactile) or the tilt gesture.
  static std::vector<Sprite> Geste(bool tactile, int count);
};

}  // namespace game
