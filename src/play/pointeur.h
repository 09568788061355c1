// Where the player points: the first finger, or the mouse when no finger is
// down (the desktop's stand-in for one finger); and the screen's size.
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
  // Width and height in pixels (the renderer's; 1280 x 720 without one).
  static engine::Vec2 Ecran(const engine::Engine& engine);
};

}  // namespace game
