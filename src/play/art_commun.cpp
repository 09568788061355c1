/*
 * Paints each picture by handing Peins a function from a pixel position to a colour, with y
 * growing upward. Shapes are distances that are negative inside, and Couvre turns them into alpha
 * with a clean edge. The plate, arrow and strip become sprites, while the decor swatch is returned
 * as a bare texture.
 */
#include "play/art_commun.h"

#include <algorithm>
#include <cmath>

#include "play/peinture.h"

namespace game {

using engine::Color;
using engine::Vec2;

std::shared_ptr<const engine::Sprite> ArtCommun::Plaque(Color couleur) {
  constexpr int kTaille = 64;
  constexpr float kRayon = 18;
  const Color clair = Melange(couleur, {1, 1, 1, 1}, 0.45f);
  const Vec2 centre{kTaille / 2.0f, kTaille / 2.0f}, demi{kTaille / 2.0f - 1, kTaille / 2.0f - 1};
  // The 20-pixel slice borders hold the whole 18-pixel corner arcs and the 1-pixel margin, so
  // stretching the plate does not bend its corners.
  return EnSprite(Peins(kTaille, kTaille,
                        [&](Vec2 p) {
                          Color c = Melange(couleur, clair, p.y / kTaille);
                          c.a = Couvre(RectArrondi(p, centre, demi, kRayon));
                          return c;
                        }),
                  {kRayon + 2, kRayon + 2, kRayon + 2, kRayon + 2});
}

std::shared_ptr<const engine::Sprite> ArtCommun::Fleche(bool droite) {
  constexpr int kTaille = 48;
  const float s = droite ? 1.0f : -1.0f, c = kTaille / 2.0f;
  const Vec2 pointe{c + s * 14, c}, haut{c - s * 10, c + 16}, bas{c - s * 10, c - 16};
  return EnSprite(Peins(kTaille, kTaille, [&](Vec2 p) {
    // Taking 5 from the distance to the nearer segment gives both strokes a thickness of 10 and
    // rounds their ends and the tip.
    const float d = std::min(Segment(p, pointe, haut), Segment(p, pointe, bas)) - 5;
    return Color{1, 1, 1, Couvre(d)};
  }));
}

std::shared_ptr<const engine::Sprite> ArtCommun::Graviers(int n) {
  constexpr int kW = 120, kH = 20;
  return EnSprite(Peins(kW, kH, [n](Vec2 p) {
    Color c{0.85f, 0.85f, 0.85f, 0.35f};
    for (int i = 0; i < n; ++i) {
      // Centres run 24 pixels apart from x = 12, so five patches end at 108 and fill the 120-pixel
      // strip; a sixth would fall outside it.
      const Vec2 centre{12 + i * 24.0f, kH / 2.0f};
      c = Sur(c, {1, 1, 1, 1}, Couvre(RectArrondi(p, centre, {9, 6}, 4)));
    }
    return c;
  }));
}

std::shared_ptr<engine::Texture> ArtCommun::Decor(int d) {
  constexpr int kTaille = 128;
  // Sky, far side and court colour of each built-in court.
  static constexpr Color kCiels[5] = {{0.55f, 0.75f, 0.95f, 1}, {0.9f, 0.7f, 0.45f, 1}, {0.5f, 0.6f, 0.8f, 1},
                                      {0.35f, 0.45f, 0.65f, 1}, {0.75f, 0.85f, 0.9f, 1}};
  static constexpr Color kFonds[5] = {{0.3f, 0.55f, 0.3f, 1}, {0.6f, 0.45f, 0.3f, 1}, {0.25f, 0.4f, 0.25f, 1},
                                      {0.45f, 0.4f, 0.4f, 1}, {0.4f, 0.6f, 0.45f, 1}};
  static constexpr Color kSols[5] = {{0.82f, 0.72f, 0.52f, 1}, {0.75f, 0.5f, 0.35f, 1}, {0.7f, 0.68f, 0.6f, 1},
                                     {0.62f, 0.55f, 0.45f, 1}, {0.88f, 0.82f, 0.68f, 1}};
  // Keeps the table index in range: -1 shows court 0 and 7 shows court 4.
  const int i = std::clamp(d, 0, 4);
  auto texture = std::make_shared<engine::Texture>(Peins(kTaille, kTaille, [i](Vec2 p) {
    const float y = p.y / kTaille;
    // The far side fades into the sky just above the horizon: pure far side at y = 0.62, pure sky
    // from about 0.79.
    if (y > 0.62f) return Melange(kFonds[i], kCiels[i], std::min(1.0f, (y - 0.62f) * 6));
    // The court narrows towards the horizon.
    const float demi = 0.5f - 0.35f * (y / 0.62f), x = p.x / kTaille - 0.5f;
    // The half-width goes from 0.5 at the bottom edge to 0.15 at the horizon, where the court has
    // also taken 31% of the far side's colour.
    return std::abs(x) < demi ? Melange(kSols[i], kFonds[i], y * 0.5f) : kFonds[i];
  }));
  texture->wrap = engine::TextureWrap::Clamp;
  return texture;
}

}  // namespace game
