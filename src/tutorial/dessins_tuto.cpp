/*
 * Computes the tutorial's pictures pixel by pixel from distances to simple shapes, layering
 * colours from back to front with `Sur`. A distance is negative inside its shape, and `Couvre`
 * turns it into coverage. The frame, backdrop and button are single sliced sprites, while the spin
 * demonstration is a series of them along one time line.
 */
#include "tutorial/dessins_tuto.h"

#include <algorithm>
#include <cmath>

#include "engine/core/mathf.h"
#include "play/peinture.h"

namespace game {

using engine::Color;
using engine::Vec2;

namespace {

constexpr Color kTransparent{0, 0, 0, 0};

// Light from the top: 1 at the top edge of a shape of half height h round cy, 0 at its bottom.
float Lumiere(Vec2 p, float cy, float h) { return std::clamp((p.y - (cy - h)) / (2 * h), 0.0f, 1.0f); }

// A phone lying landscape in a 128 x 64 picture, turned by `degres`.
Color Telephone(Vec2 p, float degres) {
  // The sample point is turned, not the phone, so the picture turns the other way: with y upwards,
  // a positive angle tilts the phone clockwise.
  const float a = degres * engine::kDeg2Rad, s = std::sin(a), c = std::cos(a);
  const Vec2 q{64 + (p.x - 64) * c - (p.y - 32) * s, 32 + (p.x - 64) * s + (p.y - 32) * c};
  Color out = Sur(kTransparent, {0.14f, 0.15f, 0.19f, 1}, Couvre(RectArrondi(q, {64, 32}, {46, 24}, 7)));
  return Sur(out, {0.5f, 0.72f, 0.86f, 1}, Couvre(RectArrondi(q, {64, 32}, {39, 19}, 3)));
}

}  // namespace

DessinsTuto::Sprite DessinsTuto::Cadre() {
  return EnSprite(Peins(64, 64, [](Vec2 p) {
    const float d = RectArrondi(p, {32, 32}, {30, 30}, 14);
    const Color bois = Melange({0.42f, 0.24f, 0.11f, 1}, {0.86f, 0.6f, 0.32f, 1}, Lumiere(p, 32, 30));
    // This keeps a band 5 units wide just inside the edge, where d runs from -5.5 to -0.5, and
    // leaves the middle transparent.
    Color out = Sur(kTransparent, bois, Couvre(std::abs(d + 3) - 2.5f));
    return Sur(out, {1, 0.9f, 0.7f, 0.8f}, Couvre(std::abs(d + 1.2f) - 0.6f) * (p.y > 32));
  }), {20, 20, 20, 20});
}

DessinsTuto::Sprite DessinsTuto::Fond() {
  return EnSprite(Peins(64, 64, [](Vec2 p) {
    const float ombre = RectArrondi(p, {32, 29}, {29, 29}, 14);
    // The shadow's edge fades over 4 units, from full at a distance of -2 to nothing at +2. Its
    // centre lies 4 units below the plate's, so it shows beneath.
    Color out = Sur(kTransparent, {0, 0, 0, 0.35f}, std::clamp(0.5f - ombre / 4, 0.0f, 1.0f));
    const Color creme = Melange({0.93f, 0.86f, 0.74f, 0.97f}, {1, 0.98f, 0.93f, 0.97f}, Lumiere(p, 33, 29));
    return Sur(out, creme, Couvre(RectArrondi(p, {32, 33}, {29, 29}, 14)));
  }), {20, 20, 20, 20});
}

DessinsTuto::Sprite DessinsTuto::Bouton() {
  return EnSprite(Peins(64, 48, [](Vec2 p) {
    Color out = Sur(kTransparent, {0, 0, 0, 0.4f}, Couvre(RectArrondi(p, {32, 22}, {30, 20}, 12)));
    const Color plaque = Melange({0.72f, 0.72f, 0.72f, 1}, {1, 1, 1, 1}, Lumiere(p, 25, 20));
    out = Sur(out, plaque, Couvre(RectArrondi(p, {32, 25}, {30, 20}, 12)));
    // The comparison counts as 1 or 0, which limits the bright line to the part above y = 30.
    return Sur(out, {1, 1, 1, 0.5f}, Couvre(std::abs(RectArrondi(p, {32, 25}, {28, 18}, 10)) - 0.7f) * (p.y > 30));
  }), {16, 16, 16, 16});
}

// Every picture is worked out from its own time `t` and none depends on the one before. A count of
// zero or less gives an empty list.
std::vector<DessinsTuto::Sprite> DessinsTuto::Effet(bool tactile, int count) {
  std::vector<Sprite> images;
  images.reserve(static_cast<std::size_t>(std::max(count, 0)));
  for (int i = 0; i < count; ++i) {
    // Both ends are included: five pictures fall at 0, 0.25, 0.5, 0.75 and 1. A single picture
    // takes 0, which avoids dividing by zero.
    const float t = count > 1 ? static_cast<float>(i) / static_cast<float>(count - 1) : 0;
    // The ball rises away from the player and curves to the right as the swipe bends it.
    const float vol = std::clamp(t / 0.8f, 0.0f, 1.0f);
    // The ball goes from (64, 14) through (69.5, 28.5) at half flight to (86, 38), which it
    // reaches at t = 0.8 and then keeps.
    const Vec2 boule{64 + 22 * vol * vol, 14 + 34 * vol - 10 * vol * vol};
    // The gesture runs from t = 0.3 to 0.7. Halfway, at t = 0.5, the finger is at x = 64, or the
    // phone is at its full 14 degrees before it turns back.
    const float balai = std::clamp((t - 0.3f) / 0.4f, 0.0f, 1.0f);
    const float doigt = tactile ? 40 + 48 * balai : 0;
    const float tourne = tactile ? 0 : 14 * std::sin(engine::kPi * balai);
    images.push_back(EnSprite(Peins(128, 64, [=](Vec2 p) {
      Color out = Telephone(p, tourne);
      out = Sur(out, {0.85f, 0.86f, 0.9f, 1}, Couvre(Vec2::Distance(p, boule) - 5));
      out = Sur(out, {0.45f, 0.46f, 0.52f, 1}, Couvre(std::abs(Vec2::Distance(p, boule) - 4.5f) - 0.6f));
      // The finger and its trail appear only during the swipe, not in the pictures before or after
      // it.
      if (tactile && balai > 0 && balai < 1) {
        out = Sur(out, {1, 1, 1, 0.6f}, Couvre(Segment(p, {40, 24}, {doigt, 24}) - 2.5f));
        out = Sur(out, {0.3f, 0.2f, 0.15f, 1}, Couvre(Vec2::Distance(p, {doigt, 24}) - 8.5f));
        out = Sur(out, {0.98f, 0.8f, 0.66f, 1}, Couvre(Vec2::Distance(p, {doigt, 24}) - 7));
      }
      return out;
    })));
  }
  return images;
}

}  // namespace game
