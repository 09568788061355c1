// Where the UI's input comes from: once a frame, at its start, the source
// passes the pointers' presses, moves and releases, the wheel, typed text
// and editing keys to the event system. The app connects the game's input
// devices; tests call the event system directly instead.
#pragma once

#include "engine/core/rect.h"

namespace engine {

class EventSystem;

class UiInputSource {
 public:
  virtual ~UiInputSource() = default;
  virtual void Feed(EventSystem& events) = 0;
  // While an input field is edited: text input on (a phone's keyboard
  // leaves `screenArea` visible), then off.
  virtual void StartTextInput(const Rect& screenArea) = 0;
  virtual void StopTextInput() = 0;
};

}  // namespace engine
