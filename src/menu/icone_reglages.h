// The settings button's icon, drawn in code: a white gear.
#pragma once

#include <memory>

#include "engine/ui/sprite.h"

namespace game {

class IconeReglages {
 public:
  IconeReglages() = delete;

  static std::shared_ptr<const engine::Sprite> Dessine();
};

}  // namespace game
