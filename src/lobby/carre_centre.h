// The texture rectangle that shows the centred square of a picture w × h:
// a tall picture loses its top and bottom, a wide one its sides.
#pragma once

#include "engine/core/rect.h"

namespace game {

inline engine::Rect CarreCentre(float w, float h) {
  if (w < h) return {0, (1 - w / h) / 2, 1, w / h};
  return {(1 - h / w) / 2, 0, h / w, 1};
}

}  // namespace game
