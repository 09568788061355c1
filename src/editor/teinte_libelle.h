// The label drawn over a colour swatch: black on a light colour, white on
// the rest, by the colour's grayscale.
#pragma once

#include "engine/core/vec.h"

namespace game {

class TeinteLibelle {
 public:
  TeinteLibelle() = delete;

  static float Gris(engine::Color c) { return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b; }
  static engine::Color Sur(engine::Color fond) {
    return Gris(fond) > 0.5f ? engine::Color{0, 0, 0, 1} : engine::Color{1, 1, 1, 1};
  }
};

}  // namespace game
