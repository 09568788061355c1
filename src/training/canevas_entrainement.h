// The training screen as scene data: the screen canvas with its children in
// the order the screen addresses them (the training menu, the play layer,
// the score board, the results, the overhead view's frame, the pause button,
// the pause menu, the new-record panel), the canvas over the aiming view,
// the hint pop-up's template, and every button bound to its operation.
#pragma once

namespace engine {
class Engine;
}

namespace game {

class ELogic;
class EUI;

class CanevasEntrainement {
 public:
  CanevasEntrainement() = delete;

  static constexpr const char* kAlerte = "EAlertePop";
  static constexpr float kTailleMenu = 0.95f;

  static void Register(engine::Engine& engine);
  // Builds the screen on "Main" beside the controller and wires both ways.
  static EUI& Build(engine::Engine& engine, ELogic& logic);
};

}  // namespace game
