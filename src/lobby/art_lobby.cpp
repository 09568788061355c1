#include "lobby/art_lobby.h"

#include <algorithm>
#include <cmath>

#include "play/art_commun.h"
#include "play/art_jeu.h"
#include "play/dessins_panneau.h"
#include "play/peinture.h"

namespace game {

using engine::Color;
using engine::Vec2;
using Sprite = ArtLobby::Sprite;

namespace {

Color Avec(Color c, float a) { return {c.r, c.g, c.b, c.a * a}; }
float Cercle(Vec2 p, Vec2 c, float r) { return Vec2::Distance(p, c) - r; }

// A white plate, lit from above with a bevel and a soft rim: tinted, it is
// any button.
Sprite Bouton() {
  constexpr int t = 64;
  constexpr float r = 14;
  return EnSprite(Peins(t, t, [](Vec2 p) {
    const float d = RectArrondi(p, {t / 2.0f, t / 2.0f}, {t / 2.0f - 2, t / 2.0f - 2}, r);
    const float haut = p.y / t;
    const float l = 0.72f + 0.28f * haut;
    Color c = Avec({l, l, l, 1}, Couvre(d));
    c = Sur(c, {1, 1, 1, 0.55f}, Couvre(std::abs(d + 2.5f) - 1) * std::clamp((haut - 0.4f) * 2, 0.0f, 1.0f));
    c = Sur(c, {0.25f, 0.2f, 0.15f, 0.7f}, Couvre(std::abs(d + 0.8f) - 0.8f));
    // A drop shadow under the plate.
    const float ombre = RectArrondi(p + Vec2{0, 2}, {t / 2.0f, t / 2.0f}, {t / 2.0f - 2, t / 2.0f - 2}, r);
    return Sur(Avec({0, 0, 0, 0.35f}, Couvre(ombre)), c);
  }), {r + 4, r + 4, r + 4, r + 4});
}

Sprite Poignee() {
  constexpr int t = 48;
  return EnSprite(Peins(t, t, [](Vec2 p) {
    const Vec2 c{t / 2.0f, t / 2.0f};
    const float d = Cercle(p, c, t / 2.0f - 3);
    const float l = 0.7f + 0.3f * std::clamp(1 - Vec2::Distance(p, c + Vec2{-6, 8}) / t, 0.0f, 1.0f);
    Color col = Avec({l, l, l * 0.98f, 1}, Couvre(d));
    return Sur(col, {0.3f, 0.25f, 0.2f, 0.8f}, Couvre(std::abs(d + 1) - 1));
  }));
}

// A loudspeaker, with its sound waves or crossed out.
Sprite Sons(bool on) {
  constexpr int t = 64;
  return EnSprite(Peins(t, t, [on](Vec2 p) {
    const Color blanc{1, 1, 1, 1};
    float d = RectArrondi(p, {18, 32}, {6, 8}, 2);
    // The cone: a trapezium from the box to the mouth.
    const float x = (p.x - 24) / 14;
    if (x >= 0 && x <= 1) d = std::min(d, std::abs(p.y - 32) - (8 + 10 * x));
    Color c = Avec(blanc, Couvre(std::max(d, p.x - 38)));
    if (on) {
      for (float r : {18.0f, 26.0f}) {
        const float arc = std::abs(Cercle(p, {32, 32}, r)) - 2;
        const float angle = std::abs(std::atan2(p.y - 32, p.x - 32));
        if (p.x > 40 && angle < 0.8f) c = Sur(c, blanc, Couvre(arc));
      }
    } else {
      const float croix = std::min(Segment(p, {42, 22}, {56, 42}), Segment(p, {42, 42}, {56, 22})) - 2.5f;
      c = Sur(c, {0.95f, 0.3f, 0.25f, 1}, Couvre(croix));
    }
    return c;
  }));
}

// Two arrows chasing each other round a circle.
Sprite Refresh() {
  constexpr int t = 64;
  return EnSprite(Peins(t, t, [](Vec2 p) {
    const Vec2 c{32, 32};
    const float a = std::atan2(p.y - 32, p.x - 32);
    const bool trou = std::fmod(a + 2 * engine::kPi, engine::kPi) < 0.5f;
    Color col = Avec({1, 1, 1, 1}, trou ? 0 : Couvre(std::abs(Cercle(p, c, 18)) - 3.5f));
    for (float s : {1.0f, -1.0f}) {
      const Vec2 bout{32 + 18 * s, 32};
      const Vec2 pointe = bout + Vec2{0, -9 * s};
      const float tri = std::max(std::abs(p.x - bout.x) - (9 - std::abs(p.y - pointe.y) * 0.9f),
                                 s > 0 ? (p.y - 36) : (28 - p.y));
      col = Sur(col, {1, 1, 1, 1}, Couvre(std::max(tri, -(s > 0 ? p.y - 22 : 42 - p.y))));
    }
    return col;
  }));
}

// A globe: meridians and parallels in a ring.
Sprite Globe() {
  constexpr int t = 64;
  return EnSprite(Peins(t, t, [](Vec2 p) {
    const Vec2 c{32, 32};
    const float r = 24, d = Cercle(p, c, r);
    Color col = Avec({0.25f, 0.55f, 0.9f, 0.9f}, Couvre(d));
    float traits = std::abs(d + 1.5f) - 1.5f;
    traits = std::min(traits, std::abs(p.x - 32) - 1.2f);
    traits = std::min(traits, std::abs(p.y - 32) - 1.2f);
    const float ex = (p.x - 32) / 11, ey = (p.y - 32) / r;
    traits = std::min(traits, std::abs(std::sqrt(ex * ex + ey * ey) - 1) * 10 - 1.2f);
    for (float y : {-12.0f, 12.0f}) traits = std::min(traits, std::abs(p.y - 32 - y) - 1.2f);
    if (d < 0) col = Sur(col, {1, 1, 1, 1}, Couvre(traits));
    return col;
  }));
}

// The winner's cup in gold.
Sprite Coupe() {
  constexpr int t = 64;
  return EnSprite(Peins(t, t, [](Vec2 p) {
    float d = RectArrondi(p, {32, 12}, {14, 4}, 2);                  // foot
    d = std::min(d, RectArrondi(p, {32, 22}, {3, 8}, 1));            // stem
    d = std::min(d, std::max(Cercle(p, {32, 42}, 16), p.y - 56));     // bowl
    d = std::min(d, std::abs(Cercle(p, {16, 46}, 7)) - 2);           // handles
    d = std::min(d, std::abs(Cercle(p, {48, 46}, 7)) - 2);
    const float l = 0.75f + 0.25f * std::clamp((p.x - 20) / 30, 0.0f, 1.0f);
    return Avec({1 * l, 0.8f * l, 0.3f * l, 1}, Couvre(d));
  }));
}

// A yellow card held slightly turned.
Sprite Carton() {
  constexpr int w = 48, h = 64;
  return EnSprite(Peins(w, h, [](Vec2 p) {
    const float c = std::cos(0.15f), s = std::sin(0.15f);
    const Vec2 q{c * (p.x - 24) + s * (p.y - 32), -s * (p.x - 24) + c * (p.y - 32)};
    const float d = RectArrondi(q, {0, 0}, {15, 22}, 3);
    Color col = Avec({1, 0.85f, 0.1f, 1}, Couvre(d));
    return Sur(col, {0.6f, 0.45f, 0.05f, 1}, Couvre(std::abs(d + 0.8f) - 0.8f));
  }));
}

// Twelve dots fading round a ring: turned, it reads as a wait.
Sprite Spinner() {
  constexpr int t = 96;
  return EnSprite(Peins(t, t, [](Vec2 p) {
    Color col{1, 1, 1, 0};
    for (int i = 0; i < 12; ++i) {
      const float a = 2 * engine::kPi * static_cast<float>(i) / 12;
      // On the rim, clear of the text the overlay centres inside it.
      const Vec2 c{48 + 42 * std::cos(a), 48 + 42 * std::sin(a)};
      col = Sur(col, {1, 0.86f, 0.45f, 0.15f + 0.85f * static_cast<float>(i) / 11}, Couvre(Cercle(p, c, 4)));
    }
    return col;
  }));
}

// The ping dial: a half ring from green on the left to red on the right,
// with its ticks.
Sprite Cadran() {
  constexpr int w = 128, h = 64;
  return EnSprite(Peins(w, h, [](Vec2 p) {
    const Vec2 c{64, 4};
    const float r = Vec2::Distance(p, c);
    const float a = std::atan2(p.y - c.y, p.x - c.x);  // pi on the left, 0 on the right
    if (p.y < c.y) return Color{0, 0, 0, 0};
    const float t = a / engine::kPi;  // green on the right, where a short round trip sets the needle
    const Color vert{0.3f, 0.8f, 0.35f, 1}, jaune{0.95f, 0.8f, 0.2f, 1}, rouge{0.9f, 0.25f, 0.2f, 1};
    const Color arc = t < 0.5f ? Sur(vert, jaune, t * 2) : Sur(jaune, rouge, (t - 0.5f) * 2);
    Color col = Avec({0.1f, 0.12f, 0.16f, 0.9f}, Couvre(r - 58));
    col = Sur(col, arc, Couvre(std::abs(r - 48) - 6));
    const float pas = engine::kPi / 8;
    const float tick = std::abs(std::remainder(a, pas)) * r - 1;
    if (r > 36 && r < 40) col = Sur(col, {1, 1, 1, 0.9f}, Couvre(tick));
    return col;
  }));
}

// The dial's needle, pointing right from its pivot at the hub on its left.
Sprite Aiguille() {
  constexpr int w = 64, h = 16;
  return EnSprite(Peins(w, h, [](Vec2 p) {
    const float d = Segment(p, {8, 8}, {60, 8}) - (3.5f - 2.5f * p.x / w);
    Color col = Avec({0.95f, 0.95f, 0.95f, 1}, Couvre(d));
    return Sur(col, {0.85f, 0.2f, 0.15f, 1}, Couvre(Cercle(p, {8, 8}, 5)));
  }));
}

}  // namespace

Sprite ArtLobby::Point() {
  constexpr int t = 32;
  return EnSprite(Peins(t, t, [](Vec2 p) {
    const float d = Cercle(p, {16, 16}, 13);
    return Sur(Avec({1, 1, 1, 1}, Couvre(d)), {0, 0, 0, 0.35f}, Couvre(std::abs(d + 1) - 1));
  }));
}

Sprite ArtLobby::Croix() {
  constexpr int t = 64;
  return EnSprite(Peins(t, t, [](Vec2 p) {
    Color col = Avec({0.8f, 0.22f, 0.18f, 1}, Couvre(Cercle(p, {32, 32}, 28)));
    const float d = std::min(Segment(p, {20, 20}, {44, 44}), Segment(p, {20, 44}, {44, 20})) - 4;
    return Sur(col, {1, 1, 1, 1}, Couvre(d));
  }));
}

Sprite ArtLobby::Mode(int format) {
  constexpr int w = 256, h = 128;
  // Players per side and balls per player.
  static constexpr int kJoueurs[4] = {1, 1, 2, 3}, kBoules[4] = {3, 6, 3, 2};
  const int f = std::clamp(format, 0, 3);
  return EnSprite(Peins(w, h, [f](Vec2 p) {
    // A strip of gravel under the players.
    Color col = Avec({0.72f, 0.62f, 0.46f, 0.9f}, Couvre(RectArrondi(p, {128, 22}, {122, 16}, 8)));
    const Color cotes[2] = {{0.95f, 0.95f, 0.97f, 1}, {0.2f, 0.22f, 0.26f, 1}};
    for (int cote = 0; cote < 2; ++cote) {
      const float centre = cote == 0 ? 64 : 192;
      const int n = kJoueurs[f];
      for (int j = 0; j < n; ++j) {
        const float x = centre + (static_cast<float>(j) - (n - 1) / 2.0f) * 34;
        // A player: head and shoulders, in the side's shirt.
        const Color maillot = cote == 0 ? Color{0.25f, 0.5f, 0.85f, 1} : Color{0.85f, 0.3f, 0.25f, 1};
        const float corps = std::max(RectArrondi(p, {x, 58}, {13, 20}, 10), 40 - p.y);
        col = Sur(col, maillot, Couvre(corps));
        col = Sur(col, {0.95f, 0.8f, 0.65f, 1}, Couvre(Cercle(p, {x, 88}, 9)));
      }
      // Its balls, in a row on the gravel, lit steel in the side's colour.
      const int boules = kBoules[f] * n;
      for (int b = 0; b < boules; ++b) {
        const float x = centre + (static_cast<float>(b) - (boules - 1) / 2.0f) * std::min(16.0f, 100.0f / boules);
        const Vec2 c{x, 22};
        const float d = Cercle(p, c, 6);
        const float reflet = std::clamp(1 - Vec2::Distance(p, c + Vec2{-2, 2}) / 6, 0.0f, 1.0f);
        Color boule = cotes[cote];
        boule = Sur(boule, {1, 1, 1, 1}, reflet * 0.7f);
        col = Sur(col, boule, Couvre(d));
      }
    }
    return col;
  }));
}

ArtLobby ArtLobby::Dessine() {
  ArtLobby a;
  a.bouton = Bouton();
  a.fond = ArtJeu::Panneau();
  a.cadre = DessinsPanneau::Cadre();
  a.poignee = Poignee();
  a.checkOn = DessinsPanneau::Check(true);
  a.checkOff = DessinsPanneau::Check(false);
  a.sonsOn = Sons(true);
  a.sonsOff = Sons(false);
  a.refresh = Refresh();
  a.region = Globe();
  a.coupe = Coupe();
  a.carton = Carton();
  a.spinner = Spinner();
  a.cadran = Cadran();
  a.aiguille = Aiguille();
  a.fleches[0] = ArtCommun::Fleche(false);
  a.fleches[1] = ArtCommun::Fleche(true);
  a.boule = ArtJeu::Boule();
  for (int f = 0; f < 4; ++f) a.modes.push_back(Mode(f));
  a.sansGravier = ArtCommun::Graviers(0);
  for (int d = 0; d < 5; ++d) a.decors.push_back(ArtCommun::Decor(d));
  return a;
}

}  // namespace game
