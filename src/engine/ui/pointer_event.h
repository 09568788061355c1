// One pointer (the mouse or a finger) as the event system follows it from
// press to release.
#pragma once

#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/core/vec.h"

namespace engine {

struct PointerEvent {
  int pointerId = 0;
  Vec2 position;       // screen pixels from the bottom-left
  Vec2 delta;          // since the last event of this pointer
  Vec2 pressPosition;
  Vec2 scrollDelta;    // wheel steps, for scroll events
  bool pressed = false;
  bool dragging = false;
  bool eligibleForClick = false;
  Ref<SceneObject> pointerPress;  // what took the press
  Ref<SceneObject> pointerDrag;   // what takes the drag
  Ref<SceneObject> rawPress;      // the topmost target under the press
};

}  // namespace engine
