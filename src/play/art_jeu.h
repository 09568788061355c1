// The match screen's pictures, drawn in code: panels, frames, ball icons,
// the badge, the throw-mode pictures, the pause icon, the waiting dot, the
// overhead view's option icons and the jack marker. Each is drawn once per
// call; the screen builder keeps what it makes.
#pragma once

#include <memory>

#include "engine/ui/sprite.h"

namespace engine {
class Texture;
}

namespace game {

class ArtJeu {
 public:
  ArtJeu() = delete;

  // A dark rounded plate with a light rim (sliced).
  static std::shared_ptr<const engine::Sprite> Panneau();
  // A rim only, hollow (sliced, drawn without its centre): the overhead frame.
  static std::shared_ptr<const engine::Sprite> Cadre();
  // A steel ball seen from the front, white so that a tint darkens it.
  static std::shared_ptr<const engine::Sprite> Boule();
  // The mène-score badge: a round wooden jack with a rim.
  static std::shared_ptr<const engine::Sprite> Badge();
  // The throw-mode button: a lob onto the jack, and a straight shot at a ball.
  static std::shared_ptr<const engine::Sprite> Pointe();
  static std::shared_ptr<const engine::Sprite> Tire();
  static std::shared_ptr<const engine::Sprite> Pause();
  static std::shared_ptr<const engine::Sprite> Point();
  // The overhead view's option: a target with a check, or crossed out.
  static std::shared_ptr<const engine::Sprite> CibleOn();
  static std::shared_ptr<const engine::Sprite> CibleOff();
  // The jack marker seen from above: a ring with four ticks.
  static std::shared_ptr<engine::Texture> Anneau();
};

}  // namespace game
