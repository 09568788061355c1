// The multiplayer panel as scene data: its canvas over the match screen,
// the message widgets, the pause menu's thirteen children, the cup bubble
// and the holder of the settings' test widgets (the canvas's child 7), with
// their pictures and colours and the buttons bound to the panel. Sizes and
// places come from the panel's layout when it starts.
#pragma once

namespace engine {
class Engine;
}

namespace game {

class AfficheMessage;
class MuiJeu;
class MultiManager;

class PanneauMulti {
 public:
  PanneauMulti() = delete;

  static constexpr int kOrdreCanvas = 10;  // above the match screen

  // Linked both ways to the match controller and its screen.
  static AfficheMessage& Build(engine::Engine& e, MultiManager& mm, MuiJeu& mui);
};

}  // namespace game
