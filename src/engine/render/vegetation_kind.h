// One kind of plant a VegetationLayers grows: a picture on crossed quads,
// coloured between healthy and dry, sized within its ranges, growing where
// its density map is bright.
#pragma once

#include <memory>

#include "engine/core/image.h"
#include "engine/core/vec.h"
#include "engine/render/texture.h"

namespace engine {

struct VegetationKind {
  // The plant seen from the side, its alpha cut out; a picture made from
  // pixels (a render target is not drawn).
  std::shared_ptr<Texture> texture;
  Color healthyColor{1, 1, 1, 1};
  Color dryColor{0.8f, 0.7f, 0.45f, 1};
  float minHeight = 0.2f, maxHeight = 0.4f;
  float minWidth = 0.2f, maxWidth = 0.4f;
  // Where it grows over the layers' area (red channel, 0..1; top row at the
  // far edge, +z). Empty: everywhere.
  std::shared_ptr<const Image> density;
  float perSquareMetre = 20;  // plants where the density map is white
  // How far apart the healthy and dry patches lie, in metres.
  float noiseSpread = 1.5f;
};

}  // namespace engine
