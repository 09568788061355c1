// One finger on the screen in this frame. Positions are pixels from the
// bottom-left corner of the window.
#pragma once

#include "engine/core/vec.h"

namespace engine {

enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

struct Touch {
  int fingerId = 0;
  Vec2 position;
  Vec2 deltaPosition;  // since the last frame
  TouchPhase phase = TouchPhase::Began;
};

}  // namespace engine
