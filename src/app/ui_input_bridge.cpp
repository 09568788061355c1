/*
 * Turns one frame's device state into UI events. Feed sends either the touches or the mouse, then
 * typed text and editing keys whichever of the two was used. StartTextInput tells SDL where the
 * field lies before it turns text input on. Without an Input system the methods do nothing.
 */
#include "app/ui_input_bridge.h"

#include <SDL2/SDL.h>

#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_system.h"

namespace app {

using engine::EventSystem;
using engine::TouchPhase;

void UiInputBridge::Feed(EventSystem& events) {
  auto* input = engine_.GetSystem<engine::Input>();
  if (!input) return;
  if (input->touchCount() > 0) {
    for (const engine::Touch& t : input->touches()) {
      switch (t.phase) {
        case TouchPhase::Began: events.PointerDown(t.fingerId, t.position); break;
        case TouchPhase::Moved: events.PointerMove(t.fingerId, t.position); break;
        case TouchPhase::Ended: events.PointerUp(t.fingerId, t.position); break;
        case TouchPhase::Canceled: events.PointerCancel(t.fingerId); break;
        case TouchPhase::Stationary: break;
      }
    }
  } else {
    // The mouse, when no finger stands in for it this frame.
    const engine::Vec2 mouse = input->mousePosition();
    // The move goes out before a press, so the press finds the pointer already in place. Frames
    // with touches skip this, so lastMouse_ keeps the last position seen without them.
    if (mouse != lastMouse_) events.PointerMove(EventSystem::kMouse, mouse);
    lastMouse_ = mouse;
    if (input->GetMouseButtonDown(0)) events.PointerDown(EventSystem::kMouse, mouse);
    if (input->GetMouseButtonUp(0)) events.PointerUp(EventSystem::kMouse, mouse);
    if (input->mouseScrollDelta() != engine::Vec2{}) events.Scroll(mouse, input->mouseScrollDelta());
  }
  if (!input->inputString().empty()) events.TextInput(input->inputString());
  if (input->GetKeyDown(SDLK_BACKSPACE)) events.Key(engine::UiKey::Backspace);
  if (input->GetKeyDown(SDLK_RETURN) || input->GetKeyDown(SDLK_KP_ENTER)) events.Key(engine::UiKey::Return);
  if (input->GetKeyDown(SDLK_ESCAPE)) events.Key(engine::UiKey::Escape);
}

void UiInputBridge::StartTextInput(const engine::Rect& area) {
  auto* input = engine_.GetSystem<engine::Input>();
  if (!input) return;
  // SDL counts rows from the top.
  const float screenHeight = engine_.screen().size().y;
  // The area's y is its bottom edge counted from below, while SDL wants the top edge counted from
  // above: on a screen 1000 high, y 100 and height 50 give 850.
  SDL_Rect r{static_cast<int>(area.x), static_cast<int>(screenHeight - area.y - area.height),
             static_cast<int>(area.width), static_cast<int>(area.height)};
  SDL_SetTextInputRect(&r);
  input->StartTextInput();
}

void UiInputBridge::StopTextInput() {
  if (auto* input = engine_.GetSystem<engine::Input>()) input->StopTextInput();
}

}  // namespace app
