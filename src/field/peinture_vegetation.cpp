/*
 * Draws plant sprites, a map of where plants may grow and a pergola's shadow. Sprites are built
 * from overlapping discs: blades and leaves are rows of discs, and Dessine combines them from a
 * seeded number sequence. Later strokes cover earlier ones, so stems come before flowers. Densite
 * works in world metres and turns distance from the court into grey levels, while Pergola writes
 * its shape into alpha.
 */
#include "field/peinture_vegetation.h"

#include <algorithm>
#include <cmath>

#include "engine/render/procedural_textures.h"

namespace game {

using engine::Color;
using engine::Image;

namespace {

// The court the plants keep off, and the thrower's corner in front of it.
constexpr float kCourtX = 2.2f, kCourtZ0 = -3.9f, kCourtZ1 = 8.0f;
constexpr float kDevantZ = -2.4f, kDevantX = 2.8f;

// A linear congruential sequence that relies on unsigned wrap-around and follows from the seed
// alone. Adding or removing a Next call changes every value drawn after it.
struct Hasard {
  unsigned s;
  float Next() {
    s = s * 1664525u + 1013904223u;
    // The low 8 bits are dropped; the 24 that remain fit a float exactly, so the result stays
    // below 1.
    return static_cast<float>(s >> 8) / static_cast<float>(1u << 24);
  }
};

// Paints a disc, keeping the nearer colour in front.
void Disque(Image& im, float cx, float cy, float r, Color c) {
  // The box is clipped to the image, so a disc partly or wholly outside is allowed; in the second
  // case the loops do not run.
  const int x0 = std::max(0, static_cast<int>(cx - r)), x1 = std::min(im.width - 1, static_cast<int>(cx + r));
  const int y0 = std::max(0, static_cast<int>(cy - r)), y1 = std::min(im.height - 1, static_cast<int>(cy + r));
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      const float dx = static_cast<float>(x) - cx, dy = static_cast<float>(y) - cy;
      if (dx * dx + dy * dy <= r * r) im.SetPixel(x, y, c);
    }
}

// A blade from the foot (x0, bottom) curving to its tip, narrowing.
void Brin(Image& im, float x0, float hauteur, float penche, float largeur, Color bas, Color haut) {
  const float h = static_cast<float>(im.height);
  // About three steps for every two pixels of height keep the discs touching, and the added 2
  // avoids a division by zero for a blade of no height.
  const int pas = static_cast<int>(hauteur * 1.5f) + 2;
  for (int i = 0; i <= pas; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(pas);
    // The squared term lets the blade leave the ground upright and bend mostly near its tip.
    const float x = x0 + penche * t * t;
    const float y = h - 1 - hauteur * t;
    const Color c = bas * (1 - t) + haut * t;
    // The least radius keeps the tip from shrinking to nothing; alpha is set to 1 whatever the
    // blend gave.
    Disque(im, x, y, std::max(0.6f, largeur * (1 - t)), {c.r, c.g, c.b, 1});
  }
}

// A leaf: an ellipse along a direction.
void Feuille(Image& im, float cx, float cy, float longueur, float angle, Color c) {
  const int pas = static_cast<int>(longueur) + 1;
  for (int i = 0; i <= pas; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(pas);
    // The radius is zero at both ends and widest, 0.28 of the length, in the middle.
    const float r = longueur * 0.28f * std::sin(t * 3.14159f);
    Disque(im, cx + std::cos(angle) * longueur * t, cy - std::sin(angle) * longueur * t, r, c);
  }
}

}  // namespace

Image PeintureVegetation::Dessine(Plante plante, int size, unsigned seed) {
  Image im(size, size);
  Hasard h{seed * 7919u + 17u};
  const float s = static_cast<float>(size), milieu = s / 2;
  // Pale greys with a hint of green: the decor's colour does the rest.
  const Color bas{0.55f, 0.6f, 0.5f, 1}, haut{0.92f, 0.95f, 0.88f, 1};
  // Heights are fractions of the picture. Blades lean away from the centre: one rooted a quarter
  // of the width to the right leans a further 0.225 of it, give or take an eighth.
  auto touffe = [&](int brins, float hMin, float hMax, float largeur) {
    for (int i = 0; i < brins; ++i) {
      const float x = milieu + (h.Next() - 0.5f) * s * 0.5f;
      const float hb = s * (hMin + (hMax - hMin) * h.Next());
      const float penche = (x - milieu) * 0.9f + (h.Next() - 0.5f) * s * 0.25f;
      const float t = 0.8f + 0.2f * h.Next();
      Brin(im, x, hb, penche, largeur, bas * t, haut * t);
    }
  };
  switch (plante) {
    case Plante::Herbe: touffe(26, 0.5f, 0.95f, s * 0.018f); break;
    case Plante::HerbeHaute: touffe(18, 0.75f, 0.98f, s * 0.014f); break;
    case Plante::Trefle:
      touffe(6, 0.3f, 0.5f, s * 0.012f);
      for (int i = 0; i < 14; ++i) {
        const float x = milieu + (h.Next() - 0.5f) * s * 0.7f, y = s * (0.45f + 0.5f * h.Next());
        // Three discs side by side, the middle one raised because the comparison counts as 1 for f
        // = 1 and rows grow downwards.
        for (int f = 0; f < 3; ++f) Disque(im, x + (static_cast<float>(f) - 1) * s * 0.04f, y - (f == 1) * s * 0.04f, s * 0.04f, haut * 0.85f);
      }
      break;
    case Plante::Fleurs:
      touffe(10, 0.4f, 0.8f, s * 0.012f);
      for (int i = 0; i < 9; ++i) {
        const float x = milieu + (h.Next() - 0.5f) * s * 0.6f, y = s * (0.08f + 0.4f * h.Next());
        // A height of s - 1 - y brings the stem's tip exactly to the flower at y.
        Brin(im, x, s - 1 - y, 0, s * 0.008f, bas, haut);
        const Color petale = i % 3 == 0 ? Color{1, 0.95f, 0.55f, 1} : i % 3 == 1 ? Color{1, 1, 1, 1} : Color{0.95f, 0.7f, 0.9f, 1};
        for (int p = 0; p < 5; ++p) {
          // A fifth of a full turn between petals.
          const float a = static_cast<float>(p) * 1.2566f;
          Disque(im, x + std::cos(a) * s * 0.03f, y + std::sin(a) * s * 0.03f, s * 0.028f, petale);
        }
        Disque(im, x, y, s * 0.02f, {1, 0.8f, 0.2f, 1});
      }
      break;
    case Plante::Fougere:
      for (int i = 0; i < 7; ++i) {
        // Seven fronds fan from 0.5 to 2.6 radians, nearly even about the vertical.
        const float a = 0.5f + 2.1f * static_cast<float>(i) / 6.0f;
        const float l = s * (0.35f + 0.15f * h.Next());
        for (int f = 1; f < 9; ++f) {
          const float t = static_cast<float>(f) / 9.0f;
          const float x = milieu + std::cos(a) * l * t, y = s - 1 - std::sin(a) * l * t;
          Feuille(im, x, y, s * 0.09f * (1 - t * 0.6f), a + 1.2f, haut * (0.75f + 0.25f * t));
          Feuille(im, x, y, s * 0.09f * (1 - t * 0.6f), a - 1.2f, haut * (0.7f + 0.25f * t));
        }
        Brin(im, milieu, std::sin(a) * l, std::cos(a) * l, s * 0.01f, bas, haut);
      }
      break;
    case Plante::Lavande:
      touffe(16, 0.5f, 0.85f, s * 0.01f);
      for (int i = 0; i < 12; ++i) {
        const float x = milieu + (h.Next() - 0.5f) * s * 0.6f, top = s * (0.05f + 0.25f * h.Next());
        // The spacing of 0.03 is less than a disc's width of 0.05, so the six merge into one
        // spike.
        for (int k = 0; k < 6; ++k) Disque(im, x, top + static_cast<float>(k) * s * 0.03f, s * 0.025f, {0.75f, 0.65f, 0.95f, 1});
      }
      break;
    case Plante::Epis:
      touffe(14, 0.6f, 0.95f, s * 0.012f);
      for (int i = 0; i < 8; ++i) {
        const float x = milieu + (h.Next() - 0.5f) * s * 0.5f, top = s * (0.03f + 0.12f * h.Next());
        for (int k = 0; k < 5; ++k) Feuille(im, x, top + static_cast<float>(k) * s * 0.035f, s * 0.05f, 1.2f + 0.5f * static_cast<float>(k % 2), {0.96f, 0.9f, 0.7f, 1});
      }
      break;
    case Plante::Buisson:
      for (int i = 0; i < 60; ++i) {
        // The square root spreads the leaves evenly over the half disc; without it they would
        // crowd at the foot.
        const float a = h.Next() * 3.14159f, r = s * 0.42f * std::sqrt(h.Next());
        const float x = milieu + std::cos(a) * r, y = s - 1 - std::sin(a) * r * 1.1f;
        Feuille(im, x, y, s * (0.08f + 0.05f * h.Next()), h.Next() * 6.28f, haut * (0.65f + 0.35f * h.Next()));
      }
      break;
  }
  return im;
}

Image PeintureVegetation::Densite(const Zone& z, int largeur, int hauteur) {
  Image im(largeur, hauteur);
  const float seed = static_cast<float>(z.seed % 97) * 1.31f;
  for (int y = 0; y < hauteur; ++y)
    for (int x = 0; x < largeur; ++x) {
      const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(largeur);
      // The top row is the far side of the zone, at the largest z. The second component of
      // `centre` and `taille` holds world z.
      const float v = 1 - (static_cast<float>(y) + 0.5f) / static_cast<float>(hauteur);
      const float wx = z.centre.x + (u - 0.5f) * z.taille.x, wz = z.centre.y + (v - 0.5f) * z.taille.y;
      // Distance outside the court's rectangle.
      const float dx = std::max(std::fabs(wx) - kCourtX, 0.0f);
      const float dz = std::max({kCourtZ0 - wz, wz - kCourtZ1, 0.0f});
      const float d = std::sqrt(dx * dx + dz * dz);
      float a = 0;
      // Nothing grows on the court or in the corner in front: (2.5, -3) is 0.3 m outside the court
      // but still stays empty.
      if (d > 0 && !(wz < kDevantZ && std::fabs(wx) < kDevantX)) {
        // The lower bound of 0.01 avoids a division by zero when `pres` and `loin` are equal.
        const float rampe = std::clamp((d - z.pres) / std::max(z.loin - z.pres, 0.01f), 0.0f, 1.0f);
        // Density jumps from 0 to `fond` at `pres` and reaches 1 at `loin`. With 0.5, 2.5 and a
        // `fond` of 0.2, a point 1.5 m out gets 0.2 + 0.8 * 0.5 = 0.6.
        a = d < z.pres ? 0 : z.fond + (1 - z.fond) * rampe;
        const float n = engine::ProceduralTextures::TileNoise(u * 6, v * 12, 6, 12, 3, seed) * 0.5f + 0.5f;
        // `taches` sets how far the noise may thin the plants: 0 leaves the density alone, 1 can
        // empty a patch completely.
        a *= 1 - z.taches + z.taches * std::clamp((n - 0.3f) * 2.5f, 0.0f, 1.0f);
      }
      im.SetPixel(x, y, {a, a, a, 1});
    }
  return im;
}

Image PeintureVegetation::Pergola(int size, bool croise) {
  Image im(size, size);
  const int poutres = 4;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const float u = static_cast<float>(x * poutres) / static_cast<float>(size), v = static_cast<float>(y * poutres) / static_cast<float>(size);
      // At size 256 a beam starts every 64 pixels and is 15 wide; the cross beams, drawn only with
      // `croise`, are 8.
      const bool poutre = u - std::floor(u) < 0.22f || (croise && v - std::floor(v) < 0.12f);
      // Sixteen cells over a period of 16 make the leaves repeat at the edges, as the four whole
      // beam steps do.
      const float feuilles = engine::ProceduralTextures::TileNoise(static_cast<float>(x) * 16 / static_cast<float>(size),
                                                                   static_cast<float>(y) * 16 / static_cast<float>(size), 16, 16, 3, croise ? 5.0f : 9.0f);
      im.SetPixel(x, y, {0, 0, 0, poutre || feuilles > 0.25f ? 1.0f : 0.0f});
    }
  return im;
}

}  // namespace game
