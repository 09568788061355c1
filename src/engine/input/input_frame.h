// The state of the input devices in one frame, as a script hands it to
// Input in place of the real devices: fingers down, the mouse, keys held,
// text typed and, optionally, the gyroscope's attitude.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/quat.h"
#include "engine/core/vec.h"

namespace engine {

struct InputFrame {
  struct Finger {
    int id = 0;
    Vec2 position;
    bool cancelled = false;  // the system took the finger away
  };
  std::vector<Finger> fingers;  // fingers touching the screen in this frame
  Vec2 mousePosition;
  bool mouseLeft = false;  // left button held
  Vec2 wheel;              // scrolled this frame
  std::vector<int> keys;   // keys held (SDL keycodes)
  std::string text;        // typed this frame (UTF-8)
  std::optional<Quat> attitude;
};

}  // namespace engine
