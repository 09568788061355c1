// Connects the player's devices (engine::Input) to the UI's event system:
// fingers by their ids, the mouse when no finger is down, the wheel, typed
// text and the editing keys; and text input on and off for input fields.
#pragma once

#include "engine/ui/ui_input_source.h"

namespace engine {
class Engine;
}

namespace app {

class UiInputBridge : public engine::UiInputSource {
 public:
  explicit UiInputBridge(engine::Engine& engine) : engine_(engine) {}

  void Feed(engine::EventSystem& events) override;
  void StartTextInput(const engine::Rect& screenArea) override;
  void StopTextInput() override;

 private:
  engine::Engine& engine_;
  engine::Vec2 lastMouse_{-1, -1};
};

}  // namespace app
