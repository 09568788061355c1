// What the screens made only of widgets share: the camera that draws the sky
// behind them, the screen's size, and font sizes given as fractions of the
// screen.
#pragma once

#include "engine/core/vec.h"

namespace engine {
class Engine;
}

namespace app {

class UiScreen {
 public:
  // Makes the camera; returns the screen size in pixels.
  static engine::Vec2 Open(engine::Engine& engine);
  // Font size of fraction f of the screen: (W + H) / 2 * f, truncated.
  static int FontSize(engine::Vec2 screen, float f) { return static_cast<int>((screen.x + screen.y) / 2 * f); }
};

}  // namespace app
