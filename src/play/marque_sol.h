// Pixels of ground-mark textures addressed by texture coordinates (v up
// from the picture's bottom row), as ray hits give them. Every access is
// bounds-checked: a coordinate off the texture reads nothing and writes
// nothing.
#pragma once

#include "engine/core/vec.h"

namespace engine {
class Texture;
}

namespace game {

class MarqueSol {
 public:
  MarqueSol() = delete;

  // The pixel (u x width, v x height), truncated, counted from the bottom-left.
  static void PixelDe(const engine::Texture& t, engine::Vec2 uv, int& x, int& y);
  // Writes the pixel (x, y) counted from the bottom-left; false when off the texture.
  static bool Peins(engine::Texture& t, int x, int y, engine::Color c);
  static bool Lis(const engine::Texture& t, int x, int y, engine::Color& out);
};

}  // namespace game
