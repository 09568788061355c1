// The target camera, as far as the match screen and the overhead camera need
// it until the camera itself is built: whether it aims, and whether its
// zoom-in has ended.
#pragma once

#include "engine/core/component.h"

namespace game {

class CameraCible : public engine::Component {
 public:
  static inline bool Vise = false;
  static inline bool ZoomOK = false;
};

}  // namespace game
