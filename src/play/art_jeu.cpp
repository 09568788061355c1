/*
 * Paints the match pictures pixel by pixel: each method gives Peins a function that measures the
 * distance from a point to its shapes, negative inside and with y growing upward. Couvre turns a
 * distance into coverage, Avec folds it into the colour's alpha, and Sur lays a further layer over
 * those before it, so the order of the Sur calls is the drawing order. Balls, button plates and
 * targets come from shared helpers, so a change to one of these shows in several pictures. Nothing
 * is kept between calls.
 */
#include "play/art_jeu.h"

#include <algorithm>
#include <cmath>

#include "engine/core/mathf.h"
#include "engine/render/texture.h"
#include "play/peinture.h"

namespace game {

using engine::Color;
using engine::Vec2;

namespace {

Color Avec(Color c, float couverture) { return {c.r, c.g, c.b, c.a * couverture}; }

// Signed distance to the circle: 5 pixels inside gives -5. Its absolute value less w gives a ring
// 2w thick, the form used for the rims below.
float Cercle(Vec2 p, Vec2 c, float r) { return Vec2::Distance(p, c) - r; }

// A shaded steel ball of radius r at c: light from the top left, a sharp
// highlight and a darker rim.
Color Acier(Vec2 p, Vec2 c, float r) {
  const Vec2 d = (p - c) * (1 / r);
  // Height of the sphere's surface toward the viewer, in radii. Pixels outside the ball would give
  // a negative root, hence the floor at 0; their coverage hides them anyway.
  const float z = std::sqrt(std::max(0.0f, 1 - Vec2::Dot(d, d)));
  const float lumiere = std::clamp(0.35f + 0.55f * (-0.45f * d.x + 0.55f * d.y + 0.7f * z), 0.0f, 1.0f);
  const float reflet = std::pow(std::max(0.0f, 1 - Vec2::Distance(d, {-0.35f, 0.4f}) * 2.2f), 2.0f);
  // At the ball's centre lumiere is 0.735 and reflet 0, so v is about 0.73; in the middle of the
  // highlight reflet is 1 and the sum is cut to 1.
  const float v = std::min(1.0f, 0.25f + 0.65f * lumiere + 0.6f * reflet);
  return Avec({v, v, v * 1.02f, 1}, Couvre(Cercle(p, c, r)));
}

// Shaded as a sphere like Acier, but with a higher base light and no highlight, which gives a matt
// look.
Color Bois(Vec2 p, Vec2 c, float r) {
  const Vec2 d = (p - c) * (1 / r);
  const float z = std::sqrt(std::max(0.0f, 1 - Vec2::Dot(d, d)));
  const float l = 0.55f + 0.45f * (-0.4f * d.x + 0.5f * d.y + 0.75f * z);
  return Avec({0.93f * l, 0.62f * l, 0.24f * l, 1}, Couvre(Cercle(p, c, r)));
}

constexpr Color kBlanc{1, 1, 1, 1};
constexpr Color kOmbre{0, 0, 0, 0.45f};

// The round plate behind the button pictures, and their shadowed strokes.
Color Disque(Vec2 p, float t) {
  const Vec2 c{t / 2, t / 2};
  Color fond = Avec(kOmbre, Couvre(Cercle(p, c + Vec2{0, -2}, t / 2 - 3)));
  fond = Sur(fond, Avec({0.12f, 0.2f, 0.3f, 0.92f}, Couvre(Cercle(p, c, t / 2 - 4))));
  // The rim is centred 6 pixels in from the picture's edge and 3.6 thick, so it stays within the
  // plate, which ends 4 pixels in.
  return Sur(fond, Avec({1, 0.86f, 0.35f, 1}, Couvre(std::abs(Cercle(p, c, t / 2 - 6)) - 1.8f)));
}

}  // namespace

std::shared_ptr<const engine::Sprite> ArtJeu::Panneau() {
  constexpr int t = 64;
  constexpr float r = 16;
  return EnSprite(Peins(t, t, [](Vec2 p) {
    const Vec2 c{t / 2.0f, t / 2.0f};
    const float d = RectArrondi(p, c, {t / 2.0f - 1, t / 2.0f - 1}, r);
    const float haut = p.y / t;
    Color fond = Avec({0.07f + 0.06f * haut, 0.11f + 0.08f * haut, 0.17f + 0.1f * haut, 0.86f}, Couvre(d));
    return Sur(fond, Avec({1, 0.86f, 0.4f, 0.9f}, Couvre(std::abs(d + 2.5f) - 1.2f)));
  }), {r + 4, r + 4, r + 4, r + 4});
}

std::shared_ptr<const engine::Sprite> ArtJeu::Cadre() {
  constexpr int t = 64;
  constexpr float r = 10;
  auto s = EnSprite(Peins(t, t, [](Vec2 p) {
    const float d = RectArrondi(p, {t / 2.0f, t / 2.0f}, {t / 2.0f - 1, t / 2.0f - 1}, r);
    // The product of the two coverages keeps only a band 12 pixels wide: the first cuts what lies
    // outside the plate, the second what lies deeper than 12. With the 1-pixel margin the band
    // ends at 13, inside the 14-pixel slice border, so its straight sides keep their thickness
    // when stretched.
    Color c = Avec({0.09f, 0.13f, 0.19f, 0.95f}, Couvre(d) * Couvre(-(d + 12)));
    return Sur(c, Avec({1, 0.86f, 0.4f, 1}, Couvre(std::abs(d + 9) - 1.2f)));
  }), {14, 14, 14, 14});
  return s;
}

std::shared_ptr<const engine::Sprite> ArtJeu::Boule() {
  constexpr int t = 64;
  return EnSprite(Peins(t, t, [](Vec2 p) {
    // The shadow's centre is 1 pixel right of the ball's and 3 below it, so it shows mainly along
    // the lower edge.
    const Color ombre = Avec({0, 0, 0, 0.4f}, Couvre(Cercle(p, {33, 30}, 29)));
    return Sur(ombre, Acier(p, {t / 2.0f, t / 2.0f + 1}, 28));
  }));
}

std::shared_ptr<const engine::Sprite> ArtJeu::Badge() {
  constexpr int t = 96;
  return EnSprite(Peins(t, t, [](Vec2 p) {
    // The small ball is centred at (74, 74), up and to the right, where it covers part of the
    // plate's rim.
    return Sur(Disque(p, t), Avec(Bois(p, {t / 2.0f + 26, t / 2.0f + 26}, 11), 0.95f));
  }));
}

std::shared_ptr<const engine::Sprite> ArtJeu::Pointe() {
  constexpr int t = 128;
  return EnSprite(Peins(t, t, [](Vec2 p) {
    Color c = Disque(p, t);
    // The lob: a dotted arc from the ball in hand to the jack.
    const Vec2 a{34, 58}, b{92, 60};
    float arc = 1e9f;
    // Thirteen dots, u from 0 to 1. The added height is 0 at both ends and 21 at u = 0.5, which
    // puts the middle dot at (63, 80). Keeping the smallest distance joins them into one shape.
    for (int i = 0; i <= 24; i += 2) {
      const float u = i / 24.0f;
      const Vec2 q{a.x + (b.x - a.x) * u, a.y + (b.y - a.y) * u + 42 * u * (1 - u) * 4 * 0.5f};
      arc = std::min(arc, Cercle(p, q, 2.2f));
    }
    c = Sur(c, Avec(kBlanc, Couvre(arc)));
    c = Sur(c, Bois(p, {94, 52}, 7));
    return Sur(c, Acier(p, {34, 50}, 14));
  }));
}

std::shared_ptr<const engine::Sprite> ArtJeu::Tire() {
  constexpr int t = 128;
  return EnSprite(Peins(t, t, [](Vec2 p) {
    Color c = Disque(p, t);
    // The shot: a straight line into a ball, with a burst at the hit.
    const float trait = Segment(p, {28, 66}, {72, 66}) - 2.4f;
    c = Sur(c, Avec(kBlanc, Couvre(trait)));
    float eclat = 1e9f;
    // Six rays 60 degrees apart, starting at 30 so that none lies on the incoming line at 180.
    // They begin 20 pixels from the centre of a ball of radius 15, which leaves a gap around it.
    for (int i = 0; i < 6; ++i) {
      const float ang = engine::kDeg2Rad * (i * 60.0f + 30);
      const Vec2 dir{std::cos(ang), std::sin(ang)};
      eclat = std::min(eclat, Segment(p, Vec2{88, 66} + dir * 20, Vec2{88, 66} + dir * 27) - 2);
    }
    c = Sur(c, Avec({1, 0.86f, 0.35f, 1}, Couvre(eclat)));
    return Sur(c, Acier(p, {88, 66}, 15));
  }));
}

std::shared_ptr<const engine::Sprite> ArtJeu::Pause() {
  constexpr int t = 96;
  return EnSprite(Peins(t, t, [](Vec2 p) {
    // Two bars 12 wide and 38 high with a gap of 8, centred on the plate at x = 48.
    const float barres = std::min(RectArrondi(p, {38, 48}, {6, 19}, 3), RectArrondi(p, {58, 48}, {6, 19}, 3));
    return Sur(Disque(p, t), Avec(kBlanc, Couvre(barres)));
  }));
}

std::shared_ptr<const engine::Sprite> ArtJeu::Point() {
  constexpr int t = 32;
  return EnSprite(Peins(t, t, [](Vec2 p) { return Avec(kBlanc, Couvre(Cercle(p, {16, 16}, 14))); }));
}

namespace {
Color Cible(Vec2 p, float t, bool on) {
  const Vec2 c{t / 2, t / 2};
  const Color trait = on ? Color{1, 0.86f, 0.4f, 1} : Color{0.6f, 0.62f, 0.66f, 1};
  // Both parts scale with t: at 96 the ring has a radius of about 34.6 and the centre dot 9.6,
  // while the ring stays 5 pixels thick.
  const float anneaux = std::min(std::abs(Cercle(p, c, t * 0.36f)) - 2.5f, Cercle(p, c, t * 0.1f));
  return Avec(trait, Couvre(anneaux));
}
}  // namespace

std::shared_ptr<const engine::Sprite> ArtJeu::CibleOn() {
  constexpr int t = 96;
  return EnSprite(Peins(t, t, [](Vec2 p) {
    const float coche = std::min(Segment(p, {52, 30}, {64, 18}), Segment(p, {64, 18}, {88, 46})) - 5;
    return Sur(Cible(p, t, true), Avec({0.35f, 0.9f, 0.4f, 1}, Couvre(coche)));
  }));
}

std::shared_ptr<const engine::Sprite> ArtJeu::CibleOff() {
  constexpr int t = 96;
  return EnSprite(Peins(t, t, [](Vec2 p) {
    const float croix = std::min(Segment(p, {20, 20}, {76, 76}), Segment(p, {20, 76}, {76, 20})) - 4;
    return Sur(Cible(p, t, false), Avec({0.9f, 0.3f, 0.25f, 1}, Couvre(croix)));
  }));
}

std::shared_ptr<engine::Texture> ArtJeu::Anneau() {
  constexpr int t = 128;
  auto texture = std::make_shared<engine::Texture>(Peins(t, t, [](Vec2 p) {
    const Vec2 c{t / 2.0f, t / 2.0f};
    float d = std::abs(Cercle(p, c, 40)) - 4;
    // The ticks run from 26 to 54 pixels from the centre and so cross the ring, which spans 36 to
    // 44.
    d = std::min({d, Segment(p, {64, 90}, {64, 118}) - 4, Segment(p, {64, 10}, {64, 38}) - 4,
                  Segment(p, {10, 64}, {38, 64}) - 4, Segment(p, {90, 64}, {118, 64}) - 4});
    return Avec({1, 0.3f, 0.2f, 1}, Couvre(d));
  }));
  // The outermost pixels are transparent, so clamping extends transparency past the border and the
  // opposite ticks do not wrap round.
  texture->wrap = engine::TextureWrap::Clamp;
  return texture;
}

}  // namespace game
