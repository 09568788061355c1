// Light from everywhere: one flat colour, or a gradient over the surface
// normal from the ground colour (down) through the equator to the sky (up).
#pragma once

#include "engine/core/vec.h"

namespace engine {

enum class AmbientMode { Flat, Gradient };

struct AmbientLight {
  AmbientMode mode = AmbientMode::Gradient;
  Color sky{0.55f, 0.62f, 0.72f};  // the flat colour in Flat mode
  Color equator{0.5f, 0.5f, 0.48f};
  Color ground{0.3f, 0.27f, 0.22f};
  float intensity = 1;
};

}  // namespace engine
