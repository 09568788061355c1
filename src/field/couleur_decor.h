// Colours a custom decor derives from its stored colours, the same on every
// court and in the editor's preview: the dry vegetation and the ball marks.
#pragma once

#include "engine/core/vec.h"

namespace game {

class CouleurDecor {
 public:
  CouleurDecor() = delete;

  // Each channel c above 0.1 as trunc(c x 216.75) over 255 (0.85 of it),
  // else 0; opaque.
  static engine::Color Seche(engine::Color vegetation);
  // Each channel c above 0.1 as trunc(c x 127.5) over 255 (half the
  // ground's brightness), else 0; alpha 55: mostly transparent marks.
  static engine::Color Trace(engine::Color sol);
};

}  // namespace game
