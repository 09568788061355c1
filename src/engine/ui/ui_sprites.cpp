/*
 * Turns signed distance functions into white sprites whose alpha carries the shape. Each shape
 * method hands Draw a function measured in pixels with y pointing up, and Draw samples it over a
 * square image. Nothing is cached, so each call to Style makes four new textures.
 */
#include "engine/ui/ui_sprites.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/render/texture.h"

namespace engine {

namespace {
constexpr int kPanelSize = 48;
constexpr float kPanelRadius = 12;

// A white picture whose coverage at each pixel centre comes from a signed
// distance (negative inside), smoothed over one pixel.
std::shared_ptr<const Sprite> Draw(int size, Vec4 border, const std::function<float(Vec2)>& distance) {
  Image image(size, size);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      // Image row 0 takes the highest y: at size 48 it samples y 47.5, and row 47 samples 0.5.
      const Vec2 p{static_cast<float>(x) + 0.5f, static_cast<float>(size - y) - 0.5f};
      // An edge through the pixel centre gives alpha 0.5; half a pixel inside gives 1, half a
      // pixel outside 0.
      image.SetPixel(x, y, {1, 1, 1, Clamp01(0.5f - distance(p))});
    }
  auto sprite = std::make_shared<Sprite>();
  auto texture = std::make_shared<Texture>(std::move(image));
  texture->wrap = TextureWrap::Clamp;
  sprite->texture = texture;
  sprite->textureSize = {static_cast<float>(size), static_cast<float>(size)};
  sprite->rect = {0, 0, static_cast<float>(size), static_cast<float>(size)};
  sprite->border = border;
  return sprite;
}

float Segment(Vec2 p, Vec2 a, Vec2 b) {
  const Vec2 ab = b - a;
  // The clamp keeps the nearest point between the ends; a and b must differ, or this divides by
  // zero.
  const float t = Clamp01(Vec2::Dot(p - a, ab) / Vec2::Dot(ab, ab));
  return Vec2::Distance(p, a + ab * t);
}
}  // namespace

std::shared_ptr<const Sprite> UiSprites::Panel() {
  const float half = kPanelSize / 2.0f;
  return Draw(kPanelSize, {kPanelRadius + 2, kPanelRadius + 2, kPanelRadius + 2, kPanelRadius + 2}, [half](Vec2 p) {
    // Measured from an inner square 12 pixels in from the sides. At the centre (24, 24) q is (-12,
    // -12) and the result -24, the depth below the nearest side.
    const Vec2 q{std::abs(p.x - half) - (half - kPanelRadius), std::abs(p.y - half) - (half - kPanelRadius)};
    const Vec2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
    return outside.Length() + std::min(std::max(q.x, q.y), 0.0f) - kPanelRadius;
  });
}

std::shared_ptr<const Sprite> UiSprites::Knob() {
  return Draw(64, {}, [](Vec2 p) { return Vec2::Distance(p, {32, 32}) - 30; });
}

std::shared_ptr<const Sprite> UiSprites::Checkmark() {
  return Draw(64, {}, [](Vec2 p) {
    return std::min(Segment(p, {12, 34}, {27, 18}), Segment(p, {27, 18}, {53, 48})) - 5;
  });
}

std::shared_ptr<const Sprite> UiSprites::Arrow() {
  // A triangle pointing down: the largest distance to its three edges' lines.
  return Draw(32, {}, [](Vec2 p) {
    const float top = p.y - 24;
    // The normal (-0.8, -0.6) has length 1, so the result stays in pixels; the slanted lines meet
    // at the tip, (16, 8).
    const float left = (-(p.x - 4) * 0.8f + (p.y - 24) * -0.6f);
    const float right = ((p.x - 28) * 0.8f + (p.y - 24) * -0.6f);
    return std::max(top, std::max(left, right));
  });
}

UiStyle UiSprites::Style() {
  UiStyle style;
  style.panel = Panel();
  style.knob = Knob();
  style.checkmark = Checkmark();
  style.arrow = Arrow();
  return style;
}

}  // namespace engine
