// The local games service's screen drawn over the game: a dimmed backdrop
// that keeps the pointer off the game, a panel with the screen's title, its
// lines in a scroll view (what is achieved in colour, the rest greyed) and a
// close button. It lives through scene changes until it is closed.
#pragma once

#include <functional>

#include "engine/services/games_service_screen.h"

namespace engine {

class Engine;
class SceneObject;

class GamesServiceOverlay {
 public:
  static constexpr const char* kName = "GamesServiceOverlay";
  static constexpr int kSortingOrder = 1000;  // over every screen of the game

  // The overlay's root, sized to the UI's screen; onClose runs when its close
  // button is pressed.
  static SceneObject& Build(Engine& engine, const GamesServiceScreen& screen, std::function<void()> onClose);
};

}  // namespace engine
