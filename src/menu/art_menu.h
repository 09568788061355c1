// The menu's own picture, drawn in code with the shared picture toolkit:
// the scene's backdrop.
#pragma once

#include <memory>

#include "engine/core/vec.h"
#include "engine/ui/sprite.h"

namespace game {

class ArtMenu {
 public:
  ArtMenu() = delete;

  // A dusk sky over a sandy ground, to stretch over the whole screen.
  static std::shared_ptr<const engine::Sprite> Fond();
};

}  // namespace game
