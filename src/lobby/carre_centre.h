// The texture rectangle that shows the centred square of a picture w × h.
#pragma once

#include "engine/core/rect.h"

namespace game {

inline engine::Rect CarreCentre(float w, float h) {
  if (w < h) return {(1 - w / h) / 2, 0, w / h, 1};
  return {0, (1 - h / w) / 2, 1, h / w};
}

}  // namespace game
