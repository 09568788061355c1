// The spin trail, as far as a ball in flight reads it until the trail is
// built: whether a spin swipe is being drawn.
#pragma once

#include "engine/core/component.h"

namespace game {

class Swooo : public engine::Component {
 public:
  static inline bool trace = false;
};

}  // namespace game
