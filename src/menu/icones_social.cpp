#include "menu/icones_social.h"

#include <algorithm>
#include <cmath>

#include "play/peinture.h"

namespace game {

using engine::Color;
using engine::Vec2;

namespace {

constexpr int kCote = 64;
constexpr float kC = kCote / 2.0f;
constexpr Color kOr{0.98f, 0.8f, 0.25f, 1}, kArgent{0.82f, 0.85f, 0.9f, 1}, kBronze{0.85f, 0.52f, 0.27f, 1};

// Gold lit from the upper left: lighter towards the light.
Color Eclaire(Color base, Vec2 p) {
  const float t = std::clamp((p.x - p.y + kCote) / (2.0f * kCote), 0.0f, 1.0f);
  const float k = 1.2f - 0.45f * t;
  return {std::min(1.0f, base.r * k), std::min(1.0f, base.g * k), std::min(1.0f, base.b * k), 1};
}

float FormeCoupe(Vec2 p) {
  // The bowl: the lower half of a disc, flattened at the rim.
  const float bol = std::max(Vec2::Distance(p, {kC, 44}) - 20, p.y - 50);
  const float anses = std::min(std::abs(Vec2::Distance(p, {12, 40}) - 7), std::abs(Vec2::Distance(p, {52, 40}) - 7)) - 2.5f;
  const float pied = Segment(p, {kC, 24}, {kC, 14}) - 3;
  const float socle = RectArrondi(p, {kC, 10}, {13, 4}, 2);
  return std::min({bol, std::max(anses, p.y - 46), pied, socle});
}

}  // namespace

std::shared_ptr<const engine::Sprite> IconesSocial::Coupe() {
  return EnSprite(Peins(kCote, kCote, [](Vec2 p) -> Color {
    Color c = Eclaire(kOr, p);
    c.a = Couvre(FormeCoupe(p));
    return c;
  }));
}

std::shared_ptr<const engine::Sprite> IconesSocial::Podium() {
  // Three steps, the winner's in the middle, each with its medal's colour.
  struct Marche {
    float x, haut;
    Color couleur;
  };
  static constexpr Marche kMarches[3] = {{13, 30, kArgent}, {kC, 44, kOr}, {51, 22, kBronze}};
  return EnSprite(Peins(kCote, kCote, [](Vec2 p) -> Color {
    Color c{0, 0, 0, 0};
    for (const Marche& m : kMarches) {
      const float d = RectArrondi(p, {m.x, 6 + m.haut / 2}, {9.5f, m.haut / 2}, 1.5f);
      c = Sur(c, Eclaire(m.couleur, p), Couvre(d));
    }
    // The winner's star above the top step.
    const float etoile = Vec2::Distance(p, {kC, 56}) - 5;
    return Sur(c, Eclaire(kOr, p), Couvre(etoile));
  }));
}

}  // namespace game
