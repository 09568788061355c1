// The gyroscope reader's shared state, as far as the message panel needs it
// until the reader itself is built: whether it runs, and its last reading
// (the change of orientation since the previous frame, in degrees: x the
// pitch, y the yaw). While Message::TestGyro is set the reader hands its
// reading to Message::UpdateTest each frame.
#pragma once

#include "engine/core/vec.h"

namespace game {

class Gyro {
 public:
  Gyro() = delete;

  static inline bool Marche = false;
  static inline engine::Vec2 TestGyro{};
};

}  // namespace game
