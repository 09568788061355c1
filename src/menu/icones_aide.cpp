#include "menu/icones_aide.h"

#include <algorithm>
#include <cmath>

#include "play/peinture.h"

namespace game {

using engine::Color;
using engine::Vec2;

namespace {

// The strip keeps the slot's proportions (0.31 by 0.05 of the height).
constexpr int kHaut = 50, kLarge = 310;
constexpr float kC = kHaut / 2.0f;
constexpr Color kBlanc{1, 1, 1, 1};

float Cercle(Vec2 p, Vec2 centre, float rayon) { return Vec2::Distance(p, centre) - rayon; }

// Signed distance of each symbol in its square, white over clear.
float Forme(IconesAide::Icone icone, Vec2 p) {
  switch (icone) {
    case IconesAide::kLivre: {
      const float couverture = RectArrondi(p, {kC, kC}, {15, 19}, 3);
      // Pages: three lines cut out of the cover, and the spine.
      float trous = 1e9f;
      for (int i = 0; i < 3; ++i) trous = std::min(trous, Segment(p, {17, 30.0f - 7 * i}, {33, 30.0f - 7 * i}) - 1.5f);
      trous = std::min(trous, Segment(p, {12, 8}, {12, 42}) - 1.2f);
      return std::max(couverture, -trous);
    }
    case IconesAide::kJoueurs: {
      float d = 1e9f;
      for (const float x : {16.0f, 34.0f}) {
        d = std::min(d, Cercle(p, {x, 33}, 6.5f));
        // Shoulders: the top half of a rounded plate.
        d = std::min(d, std::max(RectArrondi(p, {x, 14}, {10, 10}, 8), p.y - 23));
      }
      return d;
    }
    case IconesAide::kCadenas: {
      const float corps = RectArrondi(p, {kC, 17}, {15, 12}, 3);
      const float anneau = std::abs(Cercle(p, {kC, 29}, 9)) - 3;
      const float trou = Cercle(p, {kC, 18}, 3);
      return std::max(std::min(corps, p.y > 24 ? anneau : std::max(anneau, p.y - 29)), -trou);
    }
    case IconesAide::kRetour: {
      const float tige = Segment(p, {12, kC}, {40, kC}) - 3.5f;
      const float pointe = std::min(Segment(p, {10, kC}, {24, 39}), Segment(p, {10, kC}, {24, 11})) - 3.5f;
      return std::min(tige, pointe);
    }
    default: return Cercle(p, {kC, kC}, 19);
  }
}

Color Boule(Vec2 p) {
  // Steel lit from the upper left, with a bright spot.
  const Vec2 lumiere{kC - 7, kC + 7};
  const float t = std::clamp(Vec2::Distance(p, lumiere) / 30, 0.0f, 1.0f);
  const float v = 0.95f - 0.7f * t;
  return Sur({v, v, v * 1.04f, 1}, kBlanc, Couvre(Cercle(p, lumiere, 3.5f)));
}

}  // namespace

std::shared_ptr<const engine::Sprite> IconesAide::Dessine(Icone icone) {
  return EnSprite(Peins(kLarge, kHaut, [icone](Vec2 p) -> Color {
    if (p.x > kHaut) return {1, 1, 1, 0};
    const float couvert = Couvre(Forme(icone, p));
    Color c = icone == kBoule ? Boule(p) : kBlanc;
    c.a = couvert;
    return c;
  }));
}

}  // namespace game
