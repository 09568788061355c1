// Where the player points: the first finger, or the mouse when no finger is
// down (the desktop's stand-in for one finger).
#pragma once

#include "engine/core/vec.h"

namespace engine {
class Engine;
}

namespace game {

class Pointeur {
 public:
  Pointeur() = delete;

  static engine::Vec2 Position(const engine::Engine& engine);
};

}  // namespace game
