/*
 * Draws the editor's icons from formulas evaluated point by point instead of from image files.
 * Each picture gives Peins a lambda that returns the colour at a point, and EnSprite wraps the
 * result. Within a lambda, shapes are distances that are negative inside; Couvre turns a distance
 * into coverage, std::max joins several coverages, and Sur lays a colour on by that amount. The y
 * axis points up, so a larger y is nearer the top edge. The functions share no state.
 */
#include "editor/art_editeur.h"

#include <algorithm>
#include <cmath>

#include "play/peinture.h"

namespace game {

using engine::Color;
using engine::Vec2;

namespace {

constexpr Color kBlanc{1, 1, 1, 1};
// White at zero alpha rather than black: mixing this with kBlanc changes the alpha alone, so the
// soft edges stay white instead of greying.
constexpr Color kVide{1, 1, 1, 0};

float Cercle(Vec2 p, Vec2 c, float r) { return Vec2::Distance(p, c) - r; }

// Coverage of a stroke of half width `e` along a segment.
float Trait(Vec2 p, Vec2 a, Vec2 b, float e) { return Couvre(Segment(p, a, b) - e); }

}  // namespace

ArtEditeur::Sprite ArtEditeur::Chevron(bool bas) {
  constexpr int kW = 64, kH = 32;
  return EnSprite(Peins(kW, kH, [bas](Vec2 p) {
    // y0 is the height of the two outer ends, y1 that of the point between them. With `bas` the
    // ends are at 24 and the point at 8, so it points down.
    const float y0 = bas ? 24.0f : 8.0f, y1 = bas ? 8.0f : 24.0f;
    const float a = std::max(Trait(p, {10, y0}, {32, y1}, 4), Trait(p, {32, y1}, {54, y0}, 4));
    return Sur(kVide, kBlanc, a);
  }));
}

ArtEditeur::Sprite ArtEditeur::Croix() {
  constexpr int kS = 64;
  return EnSprite(Peins(kS, kS, [](Vec2 p) {
    Color c = Sur(kVide, {0.1f, 0.1f, 0.12f, 0.85f}, Couvre(Cercle(p, {32, 32}, 30)));
    const float a = std::max(Trait(p, {20, 20}, {44, 44}, 3.5f), Trait(p, {20, 44}, {44, 20}, 3.5f));
    return Sur(c, kBlanc, a);
  }));
}

ArtEditeur::Sprite ArtEditeur::QuartDeTour() {
  constexpr int kS = 64;
  return EnSprite(Peins(kS, kS, [](Vec2 p) {
    Color c = Sur(kVide, {0.1f, 0.1f, 0.12f, 0.85f}, Couvre(Cercle(p, {32, 32}, 30)));
    // Three quarters of a ring, ending in an arrowhead.
    const Vec2 d = p - Vec2{32, 32};
    const bool arc = !(d.x < 0 && d.y > 0);
    // The absolute value turns the disc's distance into a ring's: radius 15 less a half width of 3
    // covers the radii 12 to 18.
    float a = arc ? Couvre(std::abs(Cercle(p, {32, 32}, 15)) - 3) : 0;
    a = std::max({a, Trait(p, {17, 32}, {10, 42}, 3), Trait(p, {17, 32}, {25, 41}, 3)});
    return Sur(c, kBlanc, a);
  }));
}

ArtEditeur::Sprite ArtEditeur::Pipette() {
  constexpr int kS = 64;
  return EnSprite(Peins(kS, kS, [](Vec2 p) {
    // The glass tube down to the tip, and the bulb at the top right.
    float a = std::max(Trait(p, {12, 52}, {40, 24}, 4.5f), Couvre(Cercle(p, {46, 18}, 9)));
    // A collar square across the tube: its direction (10, 10) is perpendicular to the tube's (28,
    // -28), and its middle (37, 27) lies on the tube's line x + y = 64, as does the bulb's centre.
    a = std::max(a, Trait(p, {32, 22}, {42, 32}, 3));
    return Sur(kVide, kBlanc, a);
  }));
}

ArtEditeur::Sprite ArtEditeur::Reflet() {
  constexpr int kW = 100, kH = 30;
  constexpr float kFort = 0.3f;  // the sheen's opacity along its top
  return EnSprite(Peins(kW, kH, [](Vec2 p) {
    // The opacity grows linearly with height: 0.15 at y = 15, near 0.3 at the top. The rounded
    // mask stops one unit short of each side.
    const float a = kFort * (p.y / kH) * Couvre(RectArrondi(p, {kW / 2.0f, kH / 2.0f}, {kW / 2.0f - 1, kH / 2.0f}, 6));
    return Color{1, 1, 1, a};
  }));
}

// A tab number outside 0 to 5 gets the disc of the default case, so a new tab needs its own case
// before it.
ArtEditeur::Sprite ArtEditeur::Onglet(int tab) {
  constexpr int kS = 64;
  return EnSprite(Peins(kS, kS, [tab](Vec2 p) {
    float a = 0;
    switch (tab) {
      case 0:  // a camera body with its lens
        a = std::max(Couvre(std::abs(RectArrondi(p, {32, 30}, {22, 15}, 4)) - 2.5f),
                     Couvre(std::abs(Cercle(p, {32, 30}, 8)) - 2.5f));
        a = std::max(a, Couvre(RectArrondi(p, {24, 48}, {6, 3}, 1)));
        break;
      case 1:  // a frame with corner marks: fitting the picture
        a = std::max({Trait(p, {10, 10}, {22, 10}, 2.5f), Trait(p, {10, 10}, {10, 22}, 2.5f),
                      Trait(p, {54, 54}, {42, 54}, 2.5f), Trait(p, {54, 54}, {54, 42}, 2.5f),
                      Couvre(std::abs(RectArrondi(p, {32, 32}, {12, 12}, 2)) - 2)});
        break;
      case 2:  // the court seen in perspective
        a = std::max({Trait(p, {14, 12}, {24, 52}, 2.5f), Trait(p, {50, 12}, {40, 52}, 2.5f),
                      Trait(p, {14, 12}, {50, 12}, 2.5f), Trait(p, {24, 52}, {40, 52}, 2.5f),
                      Trait(p, {19, 32}, {45, 32}, 2)});
        break;
      case 3:  // tufts of grass
        for (float x : {16.0f, 32.0f, 48.0f})
          a = std::max({a, Trait(p, {x, 12}, {x - 6, 40}, 2.5f), Trait(p, {x, 12}, {x, 48}, 2.5f),
                        Trait(p, {x, 12}, {x + 6, 40}, 2.5f)});
        break;
      case 4:  // a sun
        a = Couvre(Cercle(p, {32, 32}, 10));
        for (int i = 0; i < 8; ++i) {
          // Steps of 45 degrees in radians, so eight rays close the circle. They start at 16 from
          // the centre, clear of the disc's radius of 10.
          const float t = static_cast<float>(i) * 0.785398f;
          const Vec2 d{std::cos(t), std::sin(t)};
          a = std::max(a, Trait(p, Vec2{32, 32} + d * 16, Vec2{32, 32} + d * 24, 2.5f));
        }
        break;
      case 5:  // three balls and the jack
        a = std::max({Couvre(Cercle(p, {20, 24}, 9)), Couvre(Cercle(p, {44, 22}, 9)), Couvre(Cercle(p, {34, 46}, 9)),
                      Couvre(Cercle(p, {28, 36}, 3.5f))});
        break;
      default:  // a floppy disc: saving
        a = Couvre(std::abs(RectArrondi(p, {32, 32}, {20, 20}, 3)) - 2.5f);
        a = std::max({a, Couvre(RectArrondi(p, {32, 44}, {10, 6}, 1)), Couvre(std::abs(Cercle(p, {32, 24}, 5)) - 2)});
        break;
    }
    return Sur(kVide, kBlanc, a);
  }));
}

}  // namespace game
