// The solo scene's message panel as scene data: the widgets of `UIMessage`
// on their own canvas above the match screen, their pictures and colours,
// the controls bound to the panel's operations, and the control
// demonstration beside the panel. Sizes and places come from the panel's
// own layout when it starts.
#pragma once

namespace engine {
class SceneObject;
}

namespace game {

class Message;

class PanneauMessage {
 public:
  PanneauMessage() = delete;

  static constexpr int kOrdreCanvas = 10;  // above the match screen

  // Builds the widgets of the panel on `main` and wires them to it.
  static void Build(Message& message);
};

}  // namespace game
