#include "training/dessins_entrainement.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "play/peinture.h"

namespace game {

namespace {

using engine::Color;
using engine::Vec2;
using Sprite = DessinsEntrainement::Sprite;

Color Avec(Color c, float couverture) { return {c.r, c.g, c.b, c.a * couverture}; }

float Cercle(Vec2 p, Vec2 c, float r) { return Vec2::Distance(p, c) - r; }

// A ball seen from above, lit from the top left: steel (light or dark) or wood.
Color Boule(Vec2 p, Vec2 c, float r, Color teinte) {
  const Vec2 d = (p - c) * (1 / r);
  const float z = std::sqrt(std::max(0.0f, 1 - Vec2::Dot(d, d)));
  const float l = std::clamp(0.3f + 0.6f * (-0.45f * d.x + 0.55f * d.y + 0.7f * z), 0.0f, 1.0f);
  const float reflet = std::pow(std::max(0.0f, 1 - Vec2::Distance(d, {-0.35f, 0.4f}) * 2.4f), 2.0f);
  const auto v = [&](float k) { return std::min(1.0f, k * (0.35f + 0.75f * l) + 0.5f * reflet); };
  return Avec({v(teinte.r), v(teinte.g), v(teinte.b), 1}, Couvre(Cercle(p, c, r)));
}

constexpr Color kBlanche{0.95f, 0.96f, 1, 1};
constexpr Color kNoire{0.32f, 0.33f, 0.36f, 1};
constexpr Color kBois{0.95f, 0.62f, 0.25f, 1};
constexpr Color kCraie{1, 0.97f, 0.88f, 1};
constexpr Color kGravier{0.66f, 0.56f, 0.42f, 1};

struct Pose {
  float dx, dz;  // metres from the circle, z away from the thrower
  Color teinte;
  bool cochonnet;
};

// The layouts of the trials, as the controller lays them out.
std::vector<Pose> Disposition(bool tir, int n) {
  if (tir) {
    switch (n) {
      case 0: return {{0, 0, kBlanche, false}};
      case 1: return {{0, 0, kBlanche, false}, {0, -0.35f, kBois, true}};
      case 2: return {{0, 0, kBlanche, false}, {-0.13f, 0, kNoire, false}, {0.13f, 0, kNoire, false}};
      case 3: return {{0, 0, kBlanche, false}, {0, -0.6f, kNoire, false}};
      default: return {{0, 0, kBois, true}};
    }
  }
  std::vector<Pose> poses{{0, 0, kBois, true}};
  static const std::vector<Vec2> kNoires[DessinsEntrainement::kEpreuves] = {
      {{0, 0.12f}, {0.12f, 0}, {-0.12f, 0}},
      {{0, -0.35f}},
      {{0, -0.25f}, {0, 0.25f}},
      {{0.12f, 0.12f}, {-0.12f, 0.12f}, {0, -0.16f}},
      {{-0.3f, -0.35f}, {0.3f, -0.35f}, {0, -0.35f}, {-0.15f, 0}, {0.15f, 0}}};
  for (const Vec2 d : kNoires[n]) poses.push_back({d.x, d.y, kNoire, false});
  return poses;
}

// A rounded plate with a rim; `haut` and `bas` colour its top and bottom.
Sprite Plaque(Color haut, Color bas, Color rim) {
  constexpr int t = 64;
  constexpr float r = 14;
  return EnSprite(Peins(t, t, [=](Vec2 p) {
    const float d = RectArrondi(p, {t / 2.0f, t / 2.0f}, {t / 2.0f - 1, t / 2.0f - 1}, r);
    const float u = p.y / t;
    const Color fond{bas.r + (haut.r - bas.r) * u, bas.g + (haut.g - bas.g) * u, bas.b + (haut.b - bas.b) * u,
                     bas.a + (haut.a - bas.a) * u};
    Color c = Avec(fond, Couvre(d));
    // A sheen along the top edge, as on the match screen's plates.
    c = Sur(c, Avec({1, 1, 1, 0.18f}, Couvre(d) * std::clamp((u - 0.72f) * 4, 0.0f, 1.0f)));
    return Sur(c, Avec(rim, Couvre(std::abs(d + 2.5f) - 1.2f)));
  }), {r + 4, r + 4, r + 4, r + 4});
}

}  // namespace

std::array<DessinsEntrainement::Sprite, DessinsEntrainement::kEpreuves> DessinsEntrainement::Epreuves(bool tir) {
  std::array<Sprite, kEpreuves> images;
  for (int n = 0; n < kEpreuves; ++n) {
    // The last button is wider (0.125 x 0.08 of the screen height).
    const int w = n == kEpreuves - 1 ? 150 : 96, h = 96;
    // Pixels a metre: the shooting circle fills the picture, the pointing layouts come closer.
    const float echelle = tir ? 64 : 100;
    const Vec2 centre{w / 2.0f, h * 0.58f};
    const std::vector<Pose> poses = Disposition(tir, n);
    images[static_cast<std::size_t>(n)] = EnSprite(Peins(w, h, [&](Vec2 p) {
      Color c = Avec(kGravier, Couvre(RectArrondi(p, {w / 2.0f, h / 2.0f}, {w / 2.0f - 2, h / 2.0f - 2}, 12)));
      // A little grain, so the gravel does not read as a flat plate.
      const float grain = std::sin(p.x * 1.7f + std::sin(p.y * 2.3f) * 3) * std::sin(p.y * 1.3f + p.x * 0.4f);
      c = Sur(c, Avec({0.45f, 0.36f, 0.26f, 1}, 0.18f * (grain > 0.4f) * c.a));
      if (tir) c = Sur(c, Avec(kCraie, Couvre(std::abs(Cercle(p, centre, 0.5f * echelle)) - 1.2f)));
      for (const Pose& b : poses) {
        const Vec2 at = centre + Vec2{b.dx, b.dz} * echelle;
        const float r = b.cochonnet ? 5 : 8;
        c = Sur(c, Avec({0, 0, 0, 0.35f}, Couvre(Cercle(p, at + Vec2{1.5f, -1.5f}, r))));
        c = Sur(c, Boule(p, at, r, b.teinte));
      }
      return c;
    }));
  }
  return images;
}

DessinsEntrainement::Sprite DessinsEntrainement::Bouton() {
  return Plaque({0.93f, 0.55f, 0.26f, 1}, {0.72f, 0.33f, 0.14f, 1}, {1, 0.86f, 0.4f, 0.95f});
}

DessinsEntrainement::Sprite DessinsEntrainement::Case() {
  return Plaque({0.2f, 0.27f, 0.36f, 0.9f}, {0.11f, 0.15f, 0.22f, 0.9f}, {1, 0.86f, 0.4f, 0.6f});
}

DessinsEntrainement::Sprite DessinsEntrainement::Onglet(bool choisi) {
  if (choisi) return Plaque({0.36f, 0.68f, 0.86f, 1}, {0.18f, 0.42f, 0.62f, 1}, {1, 0.92f, 0.6f, 1});
  return Plaque({0.34f, 0.38f, 0.44f, 0.9f}, {0.22f, 0.25f, 0.3f, 0.9f}, {0.7f, 0.7f, 0.72f, 0.8f});
}

}  // namespace game
