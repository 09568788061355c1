// The icons of the games-service page's buttons, drawn in code: a cup for
// the achievements and a podium for the leaderboards.
#pragma once

#include <memory>

#include "engine/ui/sprite.h"

namespace game {

class IconesSocial {
 public:
  IconesSocial() = delete;

  static std::shared_ptr<const engine::Sprite> Coupe();
  static std::shared_ptr<const engine::Sprite> Podium();
};

}  // namespace game
