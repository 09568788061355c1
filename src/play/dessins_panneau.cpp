/*
 * Paints small pictures point by point: each drawing hands Peins a size and a function giving the
 * colour at a point p, with y growing upward, and EnSprite makes a sprite of the result. Shapes
 * are distances that are negative inside, so subtracting a number thickens a shape and adding one
 * shrinks it. Sur lays a colour over what is already there, so the order of the calls is the order
 * of the layers, back to front.
 */
#include "play/dessins_panneau.h"

#include <algorithm>
#include <cmath>

#include "engine/core/mathf.h"
#include "play/peinture.h"

namespace game {

namespace {

using engine::Color;
using engine::Vec2;

// A five-pointed star of outer radius r around c.
float Etoile5(Vec2 p, Vec2 c, float r) {
  const float k = engine::kPi / 5;
  Vec2 q = p - c;
  float a = std::atan2(q.x, q.y);
  // Folds the five points into one: the angle, counted from +y, is brought to within 36 degrees of
  // the nearest tip, and the abs below mirrors one half onto the other. A point at 72 degrees
  // becomes 468, then 36 after the modulo, then 0, in line with a tip. The added full turn keeps
  // the argument of fmod positive.
  a = std::fmod(a + 2 * engine::kPi + k, 2 * k) - k;
  const float l = q.Length();
  q = {std::abs(l * std::sin(a)), l * std::cos(a)};
  const Vec2 tip{0, r};
  const Vec2 inner{r * 0.42f * std::sin(k), r * 0.42f * std::cos(k)};
  const float d = Segment(q, tip, inner);
  const Vec2 e = inner - tip, w = q - tip;
  // The cross product tells on which side of the edge from tip to inner corner the point lies. At
  // the centre it is -r * inner.x, which is negative, so the inside gets a negative distance.
  const float side = e.x * w.y - e.y * w.x;
  return side > 0 ? d : -d;
}

Vec2 Tourne(Vec2 p, Vec2 c, float degres) {
  const float a = degres * engine::kDeg2Rad, s = std::sin(a), co = std::cos(a);
  const Vec2 q = p - c;
  return {c.x + q.x * co - q.y * s, c.y + q.x * s + q.y * co};
}

const Color kEncre{0.25f, 0.16f, 0.1f, 1};
const Color kCreme{1, 0.97f, 0.9f, 1};

// A phone lying landscape, its screen lit; p in a 128 x 64 picture.
Color Telephone(Vec2 p, Color fond) {
  const Vec2 c{64, 32};
  Color out = fond;
  out = Sur(out, {0.15f, 0.16f, 0.2f, 1}, Couvre(RectArrondi(p, c, {50, 26}, 7)));
  out = Sur(out, {0.55f, 0.78f, 0.62f, 1}, Couvre(RectArrondi(p, c, {42, 21}, 3)));
  // The comparison counts as 0 or 1 and cuts the stripe off at 40 from the middle, so it runs from
  // x = 24 to 104.
  out = Sur(out, {0.42f, 0.66f, 0.5f, 1}, Couvre(std::abs(p.y - 22) - 0.8f) * (std::abs(p.x - 64) < 40));
  return out;
}

}  // namespace

DessinsPanneau::Sprite DessinsPanneau::Check(bool on) {
  return EnSprite(Peins(64, 64, [on](Vec2 p) {
    Color out{0, 0, 0, 0};
    out = Sur(out, kEncre, Couvre(RectArrondi(p, {32, 32}, {28, 28}, 9)));
    out = Sur(out, kCreme, Couvre(RectArrondi(p, {32, 32}, {23, 23}, 6)));
    if (on) {
      // The smaller of the two distances joins both strokes into one shape; taking off 4.5 makes
      // them 9 wide with round ends.
      const float tick = std::min(Segment(p, {17, 33}, {28, 21}), Segment(p, {28, 21}, {48, 45})) - 4.5f;
      out = Sur(out, {0.2f, 0.62f, 0.25f, 1}, Couvre(tick));
    }
    return out;
  }));
}

DessinsPanneau::Sprite DessinsPanneau::Etoile(Color couleur) {
  return EnSprite(Peins(64, 64, [couleur](Vec2 p) {
    const float d = Etoile5(p, {32, 31}, 29);
    Color out = Sur({0, 0, 0, 0}, {couleur.r * 0.6f, couleur.g * 0.5f, couleur.b * 0.4f, couleur.a}, Couvre(d));
    const float shine = std::clamp((p.y - 10) / 50, 0.0f, 1.0f);
    const Color face{std::min(1.0f, couleur.r * (0.85f + 0.3f * shine)), std::min(1.0f, couleur.g * (0.85f + 0.3f * shine)),
                     std::min(1.0f, couleur.b * (0.85f + 0.3f * shine)), couleur.a};
    // The face starts 3 inside the edge, so the darker star painted first stays visible as a rim.
    return Sur(out, face, Couvre(d + 3));
  }));
}

DessinsPanneau::Sprite DessinsPanneau::Cible() {
  return EnSprite(Peins(128, 128, [](Vec2 p) {
    const float r = Vec2::Distance(p, {64, 64});
    Color out = Sur({0, 0, 0, 0}, {1, 1, 1, 0.9f}, Couvre(r - 62));
    for (float ring : {60.0f, 42.0f, 24.0f}) out = Sur(out, kEncre, Couvre(std::abs(r - ring) - 1.5f));
    out = Sur(out, {0.85f, 0.2f, 0.15f, 1}, Couvre(r - 8));
    return out;
  }));
}

DessinsPanneau::Sprite DessinsPanneau::Pointeur() {
  return EnSprite(Peins(32, 32, [](Vec2 p) {
    const float r = Vec2::Distance(p, {16, 16});
    return Sur(Sur({0, 0, 0, 0}, {1, 1, 1, 1}, Couvre(r - 15)), {0.1f, 0.35f, 0.85f, 1}, Couvre(r - 12));
  }));
}

DessinsPanneau::Sprite DessinsPanneau::Cadre() {
  return EnSprite(Peins(48, 48, [](Vec2 p) {
    const float d = RectArrondi(p, {24, 24}, {23, 23}, 12);
    // The stroke is 3.2 wide, centred 2 inside the rounded edge. The slice margins of 14 reach
    // past the corner radius of 12, so stretching the frame leaves its round corners undistorted.
    return Sur({0, 0, 0, 0}, {1, 1, 1, 1}, Couvre(std::abs(d + 2) - 1.6f));
  }), {14, 14, 14, 14});
}

std::vector<DessinsPanneau::Sprite> DessinsPanneau::Geste(bool tactile, int count) {
  std::vector<Sprite> images;
  // A negative count would turn into a huge size in the cast; it is taken as 0 and gives an empty
  // list.
  images.reserve(static_cast<std::size_t>(std::max(count, 0)));
  for (int i = 0; i < count; ++i) {
    // t runs from 0 to 1 with both ends included. A single picture gets t = 0, which avoids a
    // division by zero.
    const float t = count > 1 ? static_cast<float>(i) / static_cast<float>(count - 1) : 0;
    if (tactile) {
      // The finger comes down high on the screen and pulls back toward the player.
      const float glisse = std::clamp((t - 0.15f) / 0.6f, 0.0f, 1.0f);
      // Smoothstep eases the slide at both ends: at t = 0.45, glisse is 0.5 and y is 32, halfway
      // from 46 down to 18.
      const float y = 46 - 28 * (glisse * glisse * (3 - 2 * glisse));
      const float appui = t < 0.1f ? t / 0.1f : t > 0.85f ? std::max(0.0f, 1 - (t - 0.85f) / 0.15f) : 1;
      images.push_back(EnSprite(Peins(128, 64, [y, appui](Vec2 p) {
        Color out = Telephone(p, {0, 0, 0, 0});
        const float trace = Segment(p, {64, 46}, {64, y}) - 2.5f;
        out = Sur(out, {1, 1, 1, 0.6f * appui}, Couvre(trace) * (y < 45.5f));
        out = Sur(out, {0.3f, 0.2f, 0.15f, appui}, Couvre(Vec2::Distance(p, {64, y}) - 9));
        out = Sur(out, {0.98f, 0.8f, 0.66f, appui}, Couvre(Vec2::Distance(p, {64, y}) - 7.5f));
        return out;
      })));
    } else {
      // The phone tilts away, back, and to either side.
      const float angle = 16 * std::sin(2 * engine::kPi * t);
      const float bascule = std::cos(2 * engine::kPi * t);
      images.push_back(EnSprite(Peins(128, 64, [angle, bascule](Vec2 p) {
        // A smaller phone, so that it stays in the picture however it leans.
        const Vec2 q = Tourne(p, {64, 32}, -angle);
        // Enlarging the sampled coordinates shrinks the phone, to about 0.74 of its size. Dividing
        // by less than 1 flattens it further: at t = 0.25 the lean is 16 degrees, bascule is 0 and
        // the height drops to 0.8 of that.
        const Vec2 r{64 + (q.x - 64) * 1.35f, 32 + (q.y - 32) * 1.35f / (0.8f + 0.2f * std::abs(bascule))};
        Color out = Telephone(r, {0, 0, 0, 0});
        // Measured from p, not from the turned point, so the arc stays still while the phone
        // moves; its top is at y = 58.
        const float arc = std::abs(Vec2::Distance(p, {64, -40}) - 98) - 1.5f;
        out = Sur(out, {1, 0.85f, 0.3f, 0.9f}, Couvre(arc) * (std::abs(p.x - 64) < 44));
        return out;
      })));
    }
  }
  return images;
}

}  // namespace game
