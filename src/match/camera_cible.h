// The target camera, as far as the message panel and the hint pop-up need it
// until the camera itself is built: the zoom-finished flag and whether this
// match aims by tilting.
#pragma once

#include "engine/core/component.h"

namespace game {

class CameraCible : public engine::Component {
 public:
  static inline bool ZoomOK = false;

  bool useGyro = false;
};

}  // namespace game
