// Textures computed from noise, so that no picture file ships with the game:
// sand and gravel for courts, wood grain for borders and jacks, and normal
// maps derived from height fields. Every result tiles seamlessly.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/image.h"

namespace engine {

// A colour picture with its matching normal map (a data texture).
struct SurfaceImages {
  Image color;
  Image normal;
};

class ProceduralTextures {
 public:
  struct SandStyle {
    Color sand{0.78f, 0.68f, 0.5f};
    Color dark{0.55f, 0.45f, 0.32f};
    Color light{0.9f, 0.84f, 0.7f};
    float pebbles = 0.35f;  // 0 fine sand .. 1 coarse gravel
    std::uint32_t seed = 1;
  };
  struct WoodStyle {
    Color light{0.72f, 0.52f, 0.32f};
    Color dark{0.45f, 0.28f, 0.15f};
    float rings = 14;  // grain lines across the picture
    std::uint32_t seed = 2;
  };

  // Square, `size` a power of two.
  static SurfaceImages Sand(int size, const SandStyle& style);
  // Grain runs along u (the picture's width).
  static SurfaceImages Wood(int size, const WoodStyle& style);
  // Normal map (tangent space, +y up the picture) from heights in 0..1, row
  // major, top row first, wrapping at the edges.
  static Image NormalsFromHeight(const std::vector<float>& heights, int width, int height, float strength);
  // Tileable fractal noise in about -1..1; the periods are in noise cells,
  // powers of two.
  static float TileNoise(float x, float y, int periodX, int periodY, int octaves, float seed);
};

}  // namespace engine
