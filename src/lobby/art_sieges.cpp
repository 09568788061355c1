/*
 * Paints the seat widget's icons point by point: each painter hands Peins a function from a point
 * to a colour. Shapes are distances, negative inside, so std::min joins two shapes and std::max
 * keeps their overlap. Relief turns the final distance into a shaded, rimmed colour, and Sur lays
 * further details on top. Dessine gathers the icons and shares the plate, cup, spinner and arrows
 * of the lobby set, which must therefore be drawn first.
 */
#include "lobby/art_sieges.h"

#include <algorithm>
#include <cmath>

#include "engine/core/mathf.h"
#include "lobby/art_lobby.h"
#include "play/peinture.h"

namespace game {

using engine::Color;
using engine::Vec2;
using Sprite = ArtSieges::Sprite;

namespace {

constexpr int kTaille = 64;

float Cercle(Vec2 p, Vec2 c, float r) { return Vec2::Distance(p, c) - r; }

// A shape lit from the top left with a dark rim, so it reads on any plate.
Color Relief(float d, Vec2 p, Color c) {
  // Height counts upward: the top left corner (0, 64) gets the full 1.0 and the bottom right (64,
  // 0) clamps to 0.8.
  const float l = 0.8f + 0.2f * std::clamp((p.y - p.x * 0.3f) / kTaille, 0.0f, 1.0f);
  Color out{c.r * l, c.g * l, c.b * l, Couvre(d)};
  return Sur(out, {0.1f, 0.08f, 0.06f, 0.85f}, Couvre(std::abs(d + 1.2f) - 1.2f));
}

// Head and shoulders centred on x.
float Personne(Vec2 p, float x, float echelle) {
  const float tete = Cercle(p, {x, 40 * echelle + 4}, 9 * echelle);
  // At scale 1 the shoulders are a disc of radius 20 centred at height 12, cut flat below height
  // 4; the head sits clear above, from 35 to 53.
  const float corps = std::max(Cercle(p, {x, 8 * echelle + 4}, 20 * echelle), -(p.y - 4));
  return std::min(tete, std::max(corps, p.y - 28 * echelle - 4));
}

Sprite Maitre() {
  return EnSprite(Peins(kTaille, kTaille, [](Vec2 p) {
    // A crown: a band with three points, a jewel on each.
    float d = RectArrondi(p, {32, 18}, {22, 6}, 2);
    for (float x : {12.0f, 32.0f, 52.0f}) {
      // A triangle 9.8 wide on either side at height 20, narrowing to its tip at 48.
      const float pointe = std::max(std::abs(p.x - x) - (48 - p.y) * 0.35f, std::max(p.y - 48, 20 - p.y));
      d = std::min(d, pointe);
    }
    Color c = Relief(d, p, {1, 0.78f, 0.2f, 1});
    for (float x : {12.0f, 32.0f, 52.0f}) c = Sur(c, {0.85f, 0.15f, 0.2f, 1}, Couvre(Cercle(p, {x, 50}, 3.5f)));
    return c;
  }));
}

Sprite Joueur() {
  return EnSprite(Peins(kTaille, kTaille, [](Vec2 p) { return Relief(Personne(p, 32, 1), p, {0.35f, 0.6f, 1, 1}); }));
}

Sprite Ordinateur() {
  return EnSprite(Peins(kTaille, kTaille, [](Vec2 p) {
    float d = RectArrondi(p, {32, 28}, {20, 16}, 6);
    d = std::min(d, RectArrondi(p, {32, 49}, {1.5f, 5}, 1));
    d = std::min(d, Cercle(p, {32, 56}, 4));
    Color c = Relief(d, p, {0.92f, 0.94f, 0.97f, 1});
    for (float x : {24.0f, 40.0f}) c = Sur(c, {0.2f, 0.9f, 1, 1}, Couvre(Cercle(p, {x, 32}, 4.5f)));
    return Sur(c, {0.15f, 0.15f, 0.2f, 1}, Couvre(RectArrondi(p, {32, 20}, {9, 1.8f}, 1)));
  }));
}

Sprite MemeEcran() {
  return EnSprite(Peins(kTaille, kTaille, [](Vec2 p) {
    // Sampling 6 lower raises this figure by 6. It is painted first so that the front one covers
    // it.
    Color c = Relief(Personne(p + Vec2{0, -6}, 42, 0.8f), p, {0.3f, 0.8f, 0.45f, 1});
    return Sur(c, Relief(Personne(p, 22, 0.8f), p, {0.45f, 0.92f, 0.55f, 1}));
  }));
}

Sprite Favori() {
  return EnSprite(Peins(kTaille, kTaille, [](Vec2 p) {
    // A five-pointed star as the distance to its outline, in polar steps.
    const Vec2 q = p - Vec2{32, 30};
    const float a = std::atan2(q.x, q.y);
    const float secteur = 2 * engine::kPi / 5;
    // f is 0 at a tip and 1 midway between two tips, so the radius below runs from 26 down to 12.
    // The 20 added sectors keep fmod's argument positive for negative angles.
    const float f = std::abs(std::fmod(a + 20 * secteur + secteur / 2, secteur) - secteur / 2) / (secteur / 2);
    const float r = 12 + 14 * (1 - f) * (1 - f);
    return Relief(q.Length() - r, p, {1, 0.85f, 0.25f, 1});
  }));
}

// Three bars rising to the right, `pleines` of them lit.
Sprite Barres(int pleines) {
  return EnSprite(Peins(kTaille, kTaille, [pleines](Vec2 p) {
    Color c{0, 0, 0, 0};
    for (int k = 0; k < 3; ++k) {
      // Heights 14, 30 and 46, all standing on height 8.
      const float h = 14.0f + 16.0f * static_cast<float>(k);
      const float d = RectArrondi(p, {14.0f + 18.0f * static_cast<float>(k), 8 + h / 2}, {6, h / 2}, 2);
      const Color allume = pleines == 3 ? Color{0.3f, 0.9f, 0.35f, 1}
                           : pleines == 2 ? Color{0.95f, 0.8f, 0.2f, 1}
                                          : Color{0.95f, 0.35f, 0.25f, 1};
      c = Sur(c, Relief(d, p, k < pleines ? allume : Color{0.35f, 0.35f, 0.38f, 0.9f}));
    }
    return c;
  }));
}

}  // namespace

ArtSieges ArtSieges::Dessine(const ArtLobby& lobby) {
  ArtSieges art{.plaque = lobby.bouton, .coupe = lobby.coupe, .attente = lobby.spinner,
                .fleches = {lobby.fleches[0], lobby.fleches[1]}};
  // The order must follow kIconeMaitre to kIconeFavori, which number these icons from 0 to 4.
  art.types = {Maitre(), Joueur(), Ordinateur(), MemeEcran(), Favori()};
  // The index is the number of lit bars, so four pictures cover levels 0 to 3.
  for (int k = 0; k < 4; ++k) art.pings.push_back(Barres(k));
  return art;
}

}  // namespace game
