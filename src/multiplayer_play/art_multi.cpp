#include "multiplayer_play/art_multi.h"

#include <algorithm>
#include <cmath>

#include "play/peinture.h"

namespace game {

using engine::Color;
using engine::Vec2;

namespace {

constexpr int kIcone = 64;
constexpr Color kRouge{0.8f, 0.15f, 0.1f, 1};

Color Avec(Color c, float couverture) { return {c.r, c.g, c.b, c.a * couverture}; }

float Cercle(Vec2 p, Vec2 c, float r) { return Vec2::Distance(p, c) - r; }

// A round plate of `couleur`, lit from the top, with a light rim and a drop shadow.
Color Plaque(Vec2 p, Color couleur) {
  const Vec2 c{kIcone / 2.0f, kIcone / 2.0f};
  Color fond = Avec({0, 0, 0, 0.45f}, Couvre(Cercle(p, c + Vec2{1, -2}, kIcone / 2.0f - 3)));
  const float haut = std::clamp((p.y - 4) / (kIcone - 8), 0.0f, 1.0f);
  fond = Sur(fond, Avec(Melange(couleur, {1, 1, 1, 1}, 0.1f + 0.3f * haut), Couvre(Cercle(p, c, kIcone / 2.0f - 4))));
  return Sur(fond, Avec({1, 1, 1, 0.85f}, Couvre(std::abs(Cercle(p, c, kIcone / 2.0f - 5)) - 1.2f)));
}

// A head and shoulders centred on x, lowest at y.
float Personne(Vec2 p, float x, float y, float echelle) {
  const float tete = Cercle(p, {x, y + 25 * echelle}, 7.5f * echelle);
  const float corps = std::max(Cercle(p, {x, y}, 14 * echelle), y + 12 * echelle - p.y);
  return std::min(tete, std::max(corps, y - p.y));
}

// A white figure with a soft shadow on the plate.
Color Figure(Color fond, float d) {
  fond = Sur(fond, Avec({0, 0, 0, 0.35f}, Couvre(d - 1.5f)));
  return Sur(fond, Avec({1, 1, 1, 1}, Couvre(d)));
}

ArtMulti::Dessin Icone(Color couleur, float (*forme)(Vec2)) {
  return EnSprite(Peins(kIcone, kIcone, [=](Vec2 p) { return Figure(Plaque(p, couleur), forme(p)); }));
}

}  // namespace

ArtMulti::Dessin ArtMulti::Proprietaire() {
  return Icone({0.85f, 0.6f, 0.1f, 1}, [](Vec2 p) {
    // The player, crowned by a star's point.
    const float etoile = std::min(Segment(p, {25, 55}, {32, 50}), Segment(p, {39, 55}, {32, 50})) - 1.8f;
    return std::min(Personne(p, 32, 12, 1), etoile);
  });
}

ArtMulti::Dessin ArtMulti::MemeEcran() {
  return Icone({0.2f, 0.45f, 0.85f, 1},
               [](Vec2 p) { return std::min(Personne(p, 23, 14, 0.8f), Personne(p, 41, 14, 0.8f)); });
}

ArtMulti::Dessin ArtMulti::Distant() {
  return Icone({0.2f, 0.65f, 0.35f, 1}, [](Vec2 p) {
    // Waves going out from the player's side.
    float ondes = 1e9f;
    for (const float r : {9.0f, 15.0f}) {
      const float arc = std::abs(Cercle(p, {38, 38}, r)) - 1.6f;
      ondes = std::min(ondes, std::max(arc, std::max(38 - p.x, 38 - p.y)));
    }
    return std::min(Personne(p, 26, 12, 0.85f), ondes);
  });
}

ArtMulti::Dessin ArtMulti::Ordinateur() {
  return Icone({0.55f, 0.22f, 0.25f, 1}, [](Vec2 p) {
    // A chip with its pins, and an eye in it.
    const float puce = RectArrondi(p, {32, 32}, {12, 12}, 3);
    float broches = 1e9f;
    for (const float u : {-6.0f, 0.0f, 6.0f}) {
      broches = std::min({broches, Segment(p, {32 + u, 14}, {32 + u, 50}) - 1.6f, Segment(p, {14, 32 + u}, {50, 32 + u}) - 1.6f});
    }
    return std::max(std::min(puce, broches), -Cercle(p, {32, 32}, 4.5f));
  });
}

ArtMulti::Dessin ArtMulti::Patienter() {
  return Icone({0.15f, 0.22f, 0.32f, 1}, [](Vec2 p) {
    // Two glass bulbs meeting at the neck, with their frame top and bottom.
    const float haut = std::max(Segment(p, {20, 48}, {44, 48}), p.y - 48) - 1.5f;
    const float verre = std::min(std::abs(std::max(std::abs(p.x - 32) - (p.y - 32) * 0.7f - 1.5f, p.y - 46)),
                                 std::abs(std::max(std::abs(p.x - 32) - (32 - p.y) * 0.7f - 1.5f, 18 - p.y)));
    const float cadre = std::min({haut, Segment(p, {20, 16}, {44, 16}) - 1.5f, verre - 1.2f});
    return std::min(cadre, std::max(std::abs(p.x - 32) - (32 - p.y) * 0.7f + 2.5f, std::max(20 - p.y, p.y - 27)));
  });
}

ArtMulti::Dessin ArtMulti::CadreTour(float rapport) {
  constexpr int w = 96;
  const int h = std::max(24, static_cast<int>(std::lround(w * rapport)));
  constexpr float r = 10;
  return EnSprite(Peins(w, h, [=](Vec2 p) {
    const float d = RectArrondi(p, {w / 2.0f, h / 2.0f}, {w / 2.0f - 2, h / 2.0f - 2}, r);
    // A white rim, tinted by the time left, in a dark edge that keeps it
    // readable over a light panel.
    const float bord = std::abs(d + 3);
    const Color c = Avec({0, 0, 0, 0.55f}, Couvre(bord - 2.6f));
    return Sur(c, Avec({1, 1, 1, 1}, Couvre(bord - 1.5f)));
  }), {14, 14, 14, 14});
}

ArtMulti::Dessin ArtMulti::Boule(int jeu, bool blanche) {
  constexpr int t = 64;
  return EnSprite(Peins(t, t, [=](Vec2 p) {
    const Vec2 c{t / 2.0f, t / 2.0f + 1};
    constexpr float r = 28;
    const Vec2 d = (p - c) * (1 / r);
    const float z = std::sqrt(std::max(0.0f, 1 - Vec2::Dot(d, d)));
    const float lumiere = std::clamp(0.35f + 0.55f * (-0.45f * d.x + 0.55f * d.y + 0.7f * z), 0.0f, 1.0f);
    const float reflet = std::pow(std::max(0.0f, 1 - Vec2::Distance(d, {-0.35f, 0.4f}) * 2.2f), 2.0f);
    const float base = blanche ? 0.25f : 0.08f, gain = blanche ? 0.65f : 0.4f;
    float v = std::min(1.0f, base + gain * lumiere + 0.6f * reflet);
    // The set's grooves: none, then one to three bands across, then a cross.
    float sillon = 1e9f;
    if (jeu >= 1 && jeu <= 3)
      for (int k = 0; k < jeu; ++k) sillon = std::min(sillon, std::abs(d.y - (k - (jeu - 1) * 0.5f) * 0.32f) * r - 1.3f);
    if (jeu == 4) sillon = std::min(std::abs(d.y) * r, std::abs(d.x) * r) - 1.3f;
    v *= 1 - 0.55f * Couvre(sillon);
    Color ombre = Avec({0, 0, 0, 0.4f}, Couvre(Cercle(p, {33, 30}, 29)));
    return Sur(ombre, Avec({v, v, v * 1.02f, 1}, Couvre(Cercle(p, c, r))));
  }));
}

namespace {

// A round badge of `couleur` with a white rim and a white minus, or plus.
ArtMulti::Dessin Pastille(Color couleur, bool plus) {
  return EnSprite(Peins(kIcone, kIcone, [=](Vec2 p) {
    const Vec2 c{kIcone / 2.0f, kIcone / 2.0f};
    Color out = Avec({0, 0, 0, 0.4f}, Couvre(Cercle(p, c + Vec2{1, -2}, 27)));
    out = Sur(out, Avec(couleur, Couvre(Cercle(p, c, 27))));
    out = Sur(out, Avec({1, 1, 1, 0.9f}, Couvre(std::abs(Cercle(p, c, 25)) - 1.2f)));
    float signe = Segment(p, {19, 32}, {45, 32}) - 4;
    if (plus) signe = std::min(signe, Segment(p, {32, 19}, {32, 45}) - 4);
    return Sur(out, Avec({1, 1, 1, 1}, Couvre(signe)));
  }));
}

}  // namespace

ArtMulti::Dessin ArtMulti::Manque() { return Pastille(kRouge, false); }

ArtMulti::Dessin ArtMulti::Favori(bool ajoute) {
  return ajoute ? Pastille({0.2f, 0.6f, 0.25f, 1}, true) : Pastille(kRouge, false);
}

ArtMulti::Dessin ArtMulti::Coupe() {
  return EnSprite(Peins(kIcone, kIcone, [](Vec2 p) {
    // A bowl on a stem and a foot, with two handles; lit from the left.
    const float bol = std::max(Cercle(p, {32, 44}, 17), p.y - 54);
    const float anses = std::min(std::abs(Cercle(p, {15, 44}, 6)) - 2, std::abs(Cercle(p, {49, 44}, 6)) - 2);
    const float pied = std::min(Segment(p, {32, 27}, {32, 14}) - 3, RectArrondi(p, {32, 9}, {12, 3.5f}, 2));
    const float forme = std::min({bol, std::max(anses, 40 - p.y), pied});
    const float lumiere = std::clamp((48 - p.x) / 32, 0.0f, 1.0f);
    const Color or_ = Melange({0.78f, 0.55f, 0.1f, 1}, {1, 0.88f, 0.4f, 1}, lumiere);
    Color out = Avec({0, 0, 0, 0.35f}, Couvre(forme - 1.5f));
    out = Sur(out, Avec(or_, Couvre(forme)));
    return Sur(out, Avec({1, 1, 0.85f, 0.7f}, Couvre(Segment(p, {24, 50}, {26, 38}) - 1.5f) * Couvre(bol)));
  }));
}

ArtMulti::Dessin ArtMulti::Carton() {
  return EnSprite(Peins(48, 64, [](Vec2 p) {
    // Held a little askew, as a referee shows it.
    const Vec2 c{24, 32};
    const float a = 0.12f, co = std::cos(a), si = std::sin(a);
    const Vec2 q{c.x + (p.x - c.x) * co - (p.y - c.y) * si, c.y + (p.x - c.x) * si + (p.y - c.y) * co};
    const float carte = RectArrondi(q, c, {17, 25}, 3);
    Color out = Avec({0, 0, 0, 0.35f}, Couvre(carte - 1.5f));
    out = Sur(out, Avec({1, 0.84f, 0.08f, 1}, Couvre(carte)));
    return Sur(out, Avec({1, 0.95f, 0.6f, 0.8f}, Couvre(std::abs(carte + 2.5f) - 0.8f)));
  }));
}

}  // namespace game
