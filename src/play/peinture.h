// The toolkit of the pictures drawn in code: a painter called on every pixel
// centre, signed distances of simple shapes, coverage over a pixel and colour
// laid over colour; the result wrapped in a clamped sprite.
#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/image.h"
#include "engine/core/vec.h"
#include "engine/render/texture.h"
#include "engine/ui/sprite.h"

namespace game {

using Peintre = std::function<engine::Color(engine::Vec2)>;

// Pixel centres in picture units, y up from the bottom row.
inline engine::Image Peins(int w, int h, const Peintre& peintre) {
  engine::Image image(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) image.SetPixel(x, y, peintre({x + 0.5f, h - y - 0.5f}));
  return image;
}

inline std::shared_ptr<const engine::Sprite> EnSprite(engine::Image image, engine::Vec4 bord = {}) {
  auto texture = std::make_shared<engine::Texture>(std::move(image));
  texture->wrap = engine::TextureWrap::Clamp;
  auto sprite = std::make_shared<engine::Sprite>();
  const float w = static_cast<float>(texture->width()), h = static_cast<float>(texture->height());
  sprite->texture = std::move(texture);
  sprite->textureSize = {w, h};
  sprite->rect = {0, 0, w, h};
  sprite->border = bord;
  return sprite;
}

// Coverage of a signed distance (negative inside), smoothed over a pixel.
inline float Couvre(float d) { return std::clamp(0.5f - d, 0.0f, 1.0f); }

// Colour `dessus` laid over `dessous` with coverage a.
inline engine::Color Sur(engine::Color dessous, engine::Color dessus, float a = 1) {
  a *= dessus.a;
  const float out = a + dessous.a * (1 - a);
  if (out <= 0) return {0, 0, 0, 0};
  auto m = [&](float d, float u) { return (u * a + d * dessous.a * (1 - a)) / out; };
  return {m(dessous.r, dessus.r), m(dessous.g, dessus.g), m(dessous.b, dessus.b), out};
}

// From a (t = 0) to b (t = 1).
inline engine::Color Melange(engine::Color a, engine::Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

inline float Segment(engine::Vec2 p, engine::Vec2 a, engine::Vec2 b) {
  const engine::Vec2 ab = b - a;
  const float longueur = engine::Vec2::Dot(ab, ab);
  // A segment of no length is its point (dividing by 0 would paint NaN).
  if (longueur == 0) return engine::Vec2::Distance(p, a);
  const float t = std::clamp(engine::Vec2::Dot(p - a, ab) / longueur, 0.0f, 1.0f);
  return engine::Vec2::Distance(p, a + ab * t);
}

inline float RectArrondi(engine::Vec2 p, engine::Vec2 centre, engine::Vec2 demi, float rayon) {
  const engine::Vec2 q{std::abs(p.x - centre.x) - (demi.x - rayon), std::abs(p.y - centre.y) - (demi.y - rayon)};
  const engine::Vec2 dehors{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
  return dehors.Length() + std::min(std::max(q.x, q.y), 0.0f) - rayon;
}

}  // namespace game
