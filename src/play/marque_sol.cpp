/*
 * Turns texture coordinates into pixels counted from the bottom-left and reads or writes those
 * pixels, refusing any outside the texture.
 */
#include "play/marque_sol.h"

#include "engine/render/texture.h"

namespace game {

namespace {

bool Dedans(const engine::Texture& t, int x, int y) { return x >= 0 && y >= 0 && x < t.width() && y < t.height(); }

}  // namespace

void MarqueSol::PixelDe(const engine::Texture& t, engine::Vec2 uv, int& x, int& y) {
  x = static_cast<int>(uv.x * static_cast<float>(t.width()));
  y = static_cast<int>(uv.y * static_cast<float>(t.height()));
}

// Image rows run down from the top.
bool MarqueSol::Peins(engine::Texture& t, int x, int y, engine::Color c) {
  if (!Dedans(t, x, y)) return false;
  // On a texture 4 pixels high, y = 0 goes to image row 3 and y = 3 to row 0.
  t.SetPixel(x, t.height() - 1 - y, c);
  return true;
}

bool MarqueSol::Lis(const engine::Texture& t, int x, int y, engine::Color& out) {
  if (!Dedans(t, x, y)) return false;
  out = t.GetPixel(x, t.height() - 1 - y);
  return true;
}

}  // namespace game
