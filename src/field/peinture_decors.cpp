/*
 * Paints backdrops, skies and alpha masks from noise and simple shapes. Fond turns each pixel into
 * metres and asks Scene what stands there; Scene tries its shapes from the nearest to the farthest
 * and stops at the first that covers the point. Each shape function returns true once it has
 * coloured the Point, and false leaves it for the next shape. Ciel fills in the sky for the same
 * decor number, while Eparpille and Feuillage work on their own and write hard-edged alpha.
 */
#include "field/peinture_decors.h"

#include <stb_perlin.h>

#include <algorithm>
#include <cmath>

#include "engine/core/mathf.h"
#include "engine/render/procedural_textures.h"

namespace game {

using engine::Color;
using engine::Image;

namespace {

constexpr float kCote = 36;  // metres the square backdrop spans

// Signed fractal noise, each octave at twice the frequency and half the strength of the last. The
// seed is the third coordinate, so it selects a slice of one noise volume.
float Bruit(float x, float y, float seed, int octaves = 4) {
  return stb_perlin_fbm_noise3(x, y, seed, 2.0f, 0.5f, octaves);
}
// A repeatable pseudo-random value from 0 to 1 for a tree or house number. Subtracting the floor
// keeps it from going negative, which matters because many callers count from -3 or -4.
float Hash(int i, float seed) {
  const float s = std::sin(static_cast<float>(i) * 127.1f + seed * 311.7f) * 43758.5453f;
  return s - std::floor(s);
}
Color Mix(Color a, Color b, float t) { return Color::Lerp(a, b, t); }
// Scales brightness and keeps alpha; a factor above 1 lightens, as the bark patches and lit leaves
// use it.
Color Ombre(Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

// What a picture point shows: its colour and whether it is covered.
struct Point {
  Color c{0, 0, 0, 0};
  bool pose = false;
  // A later call replaces the earlier colour, so a shape can lay details over itself before
  // returning.
  void Met(Color couleur) {
    c = couleur;
    pose = true;
  }
};

// A crown of leaves around (cx, cy), radii rx, ry, lit from the side `soleil` (-1 left, 1 right).
bool Couronne(Point& p, float x, float y, float cx, float cy, float rx, float ry, Color feuille, float soleil,
              float seed) {
  // Dividing by the radii turns the ellipse into a unit circle, so r is 1 on its plain outline.
  const float dx = (x - cx) / rx, dy = (y - cy) / ry;
  const float r = std::sqrt(dx * dx + dy * dy);
  // Noise moves the outline in and out around 0.82 of the radii, which gives a ragged edge instead
  // of a clean ellipse.
  const float bord = 0.82f + 0.28f * Bruit(x * 0.9f, y * 0.9f, seed, 3);
  if (r > bord) return false;
  const float touffes = Bruit(x * 2.2f, y * 2.2f, seed + 3, 3);
  // The side facing the sun and the top get lighter. With the sun on the right, dx = 0.5 and dy =
  // 0 give 0.75 + 0.15 = 0.9 before the tufts, and dx = -0.5 gives 0.6. The floor of 0.3 prevents
  // a division by zero at the centre.
  const float lumiere = 0.75f + 0.3f * (dx * soleil + dy * 0.6f) / std::max(r, 0.3f) * std::min(r, 1.0f) + 0.35f * touffes;
  p.Met(Ombre(feuille, std::clamp(lumiere, 0.45f, 1.25f)));
  return true;
}

bool Tronc(Point& p, float x, float y, float cx, float haut, float large, Color ecorce, float seed) {
  // The half-width shrinks by a quarter from foot to top: a `large` of 0.32 ends at 0.24.
  if (y < 0 || y > haut || std::fabs(x - cx) > large * (1 - 0.25f * y / haut)) return false;
  const float taches = Bruit(x * 3, y * 3, seed, 2);  // plane-tree bark comes off in patches
  p.Met(Mix(ecorce, Ombre(ecorce, 1.35f), std::clamp(taches + 0.5f, 0.0f, 1.0f)));
  return true;
}

// A row of house fronts, each its own colour, with shutters and a tiled roof edge.
bool Facades(Point& p, float x, float y, float soleil, float seed, float hauteur) {
  static constexpr Color kEnduits[] = {{0.93f, 0.84f, 0.66f}, {0.9f, 0.72f, 0.52f}, {0.95f, 0.9f, 0.8f},
                                       {0.88f, 0.68f, 0.6f},  {0.86f, 0.8f, 0.62f}};
  static constexpr Color kVolets[] = {{0.35f, 0.55f, 0.5f}, {0.35f, 0.45f, 0.65f}, {0.55f, 0.35f, 0.25f}};
  const float largeur = 7;
  // Houses are 7 m slots. The shift by 100 keeps the number and the local offset positive across
  // the picture's -18 to 18 m: x = 0 falls in house 14, 2 m from its left edge.
  const int i = static_cast<int>(std::floor((x + 100) / largeur));
  // Each house is 0.75 to 1.2 times `hauteur`, so 9 gives 6.75 to 10.8 m; the roof edge adds half
  // a metre.
  const float h = hauteur * (0.75f + 0.45f * Hash(i, seed));
  if (y < 0 || y > h + 0.5f) return false;
  const float lx = x + 100 - static_cast<float>(i) * largeur;
  if (y > h) {  // the roof's overhang
    p.Met(Ombre({0.62f, 0.32f, 0.22f}, 0.85f + 0.2f * Bruit(x * 4, y * 4, seed)));
    return true;
  }
  // The remainder keeps the index inside the array should the hash round up to exactly 1.
  Color mur = kEnduits[static_cast<int>(Hash(i, seed + 1) * 5) % 5];
  mur = Ombre(mur, 0.9f + 0.1f * soleil * (lx / largeur - 0.5f) + 0.06f * Bruit(x * 1.5f, y * 1.5f, seed));
  // Windows repeat every 1.8 m across and 3 m up. At lx = 3, fx is 0.4, which is dark glass; the
  // outer quarter metre on either side of the opening is shutter.
  const float fx = std::fmod(lx - 0.8f, 1.8f), fy = std::fmod(y - 1.2f, 3.0f);
  if (lx > 0.6f && lx < largeur - 0.6f && y > 1.2f && fx < 1.0f && fy < 1.8f) {
    const Color volet = kVolets[static_cast<int>(Hash(i, seed + 2) * 3) % 3];
    mur = fx < 0.25f || fx > 0.75f ? volet : Ombre(mur, 0.35f);
  }
  if (lx < 0.15f) mur = Ombre(mur, 0.8f);
  p.Met(mur);
  return true;
}

// A palm: a leaning trunk and a crown of fronds that arch out and droop,
// each a midrib with leaflets that thin towards its tip.
bool Palmier(Point& p, float x, float y, float cx, float haut, Color c, float seed) {
  // The lean grows with height and reaches 0.6 * sin(1.6) at the top, the same offset that dx
  // subtracts below, so the crown stays on its trunk. Change both together.
  const float courbe = 0.6f * std::sin(y / haut * 1.6f);
  if (y >= 0 && y < haut && std::fabs(x - cx - courbe) < 0.18f - 0.04f * y / haut) {
    p.Met(Ombre(c, 0.8f));
    return true;
  }
  constexpr float kLongueur = 2.8f;
  const float dx = x - cx - 0.6f * std::sin(1.6f), dy = y - haut;
  // Skips the search of 9 fronds by 20 steps for points more than 3.2 m from the crown's centre.
  // It also trims fronds that droop past that circle.
  if (dx * dx + dy * dy > (kLongueur + 0.4f) * (kLongueur + 0.4f)) return false;
  constexpr int kPalmes = 9, kPas = 20;
  for (int k = 0; k < kPalmes; ++k) {
    // The fan runs from -0.35 to about 3.49 radians, a little below horizontal on both sides, with
    // each frond moved by up to 0.3 of a step.
    const float angle = -0.35f + 3.84f * (static_cast<float>(k) + 0.3f * Hash(k, seed)) / (kPalmes - 1);
    const float ca = std::cos(angle), sa = std::sin(angle);
    const float longueur = kLongueur * (0.75f + 0.25f * Hash(k + 9, seed));
    for (int i = 1; i <= kPas; ++i) {
      const float t = static_cast<float>(i) / kPas, d = longueur * t;
      // The droop grows with the square of the distance: 0.32 m at 1 m out, about 2.5 m at 2.8 m.
      const float px = ca * d, py = sa * d - 0.32f * d * d;
      const float ex = dx - px, ey = dy - py;
      // Leaflets: wide at the frond's middle, cut into a fringe.
      const float frange = 0.55f + 0.45f * std::fabs(std::sin(t * 38 + seed));
      // The sine reaches zero at t = 0.87 and the min holds it there, so the tip is left with the
      // bare 0.04 m midrib.
      const float large = 0.34f * std::sin(3.1416f * std::min(1.0f, t * 1.15f)) * frange + 0.04f;
      if (ex * ex + ey * ey < large * large) {
        p.Met(Ombre(c, 0.72f + 0.28f * t));
        return true;
      }
    }
  }
  return false;
}

bool Colline(Point& p, float x, float y, float base, float ampl, float freq, Color c, float seed) {
  // The noise is read at a fixed second coordinate, so the ridge height depends on x alone and the
  // slope below it is solid.
  const float haut = base + ampl * (0.5f + 0.5f * Bruit(x * freq, 0.3f, seed, 3));
  if (y < 0 || y > haut) return false;
  // Fields of different crops on the slopes, in rows.
  const float champ = Bruit(x * 0.25f, y * 0.6f, seed + 5, 2);
  const float rangs = 0.5f + 0.5f * std::sin(x * 9 + y * 2);
  // The comparison counts as 0 or 1, so crop rows show only where `champ` is positive.
  p.Met(Ombre(Mix(c, Ombre(c, 0.75f), rangs * 0.15f * (champ > 0)), 0.85f + 0.2f * (y / haut) + 0.1f * champ));
  return true;
}

// One backdrop point at (x across, y up) in metres from the foot of the picture's centre.
Point Scene(int n, float x, float y) {
  // The order of the tests is the depth order: whatever is tested first hides what follows. Moving
  // a shape up brings it to the front.
  Point p;
  const float seed = static_cast<float>(n) * 7.3f;
  switch (n) {
    case 1: {  // a village square with plane trees
      for (int k = -3; k <= 3; ++k) {
        const float cx = static_cast<float>(k) * 5.2f + 1.3f * Hash(k, seed);
        // The crown goes before the trunk so that leaves hide the trunk's upper end.
        if (Couronne(p, x, y, cx, 7.2f + Hash(k, seed + 4), 3.4f, 2.6f, {0.47f, 0.56f, 0.27f}, 1, seed + k)) return p;
        if (Tronc(p, x, y, cx, 6, 0.32f, {0.62f, 0.62f, 0.52f}, seed)) return p;
      }
      if (Facades(p, x, y, 1, seed, 9)) return p;
      // A crown 40 m in radius is wider than the 36 m picture, so it reads as a continuous band of
      // trees behind the houses. Its result is not needed, since p is returned either way.
      Couronne(p, x, y, 0, 9, 40, 3.5f, {0.3f, 0.4f, 0.25f}, 1, seed + 9);
      return p;
    }
    case 2: {  // a park: round trees before a darker wood, a hedge at their feet
      if (y >= 0 && y < 1.1f + 0.1f * Bruit(x * 2, 0, seed)) {
        p.Met(Ombre({0.22f, 0.38f, 0.16f}, 0.85f + 0.25f * Bruit(x * 3, y * 3, seed)));
        return p;
      }
      for (int k = -3; k <= 3; ++k) {
        const float cx = static_cast<float>(k) * 5.8f + 2 * Hash(k, seed);
        const float r = 2.4f + 1.2f * Hash(k, seed + 5);
        if (Couronne(p, x, y, cx, 3.5f + r, r * 1.1f, r, {0.3f, 0.5f, 0.2f}, -1, seed + k)) return p;
        if (Tronc(p, x, y, cx, 4 + r, 0.25f, {0.35f, 0.28f, 0.2f}, seed)) return p;
      }
      Couronne(p, x, y, 0, 4, 40, 5.5f, {0.18f, 0.3f, 0.15f}, -1, seed + 9);
      return p;
    }
    case 3: {  // a seaside promenade at dusk: palms and lamps before the sea
      const Color contre{0.32f, 0.22f, 0.26f};  // against the low sun
      for (int k = -3; k <= 3; ++k) {
        const float cx = static_cast<float>(k) * 6 + 1.5f * Hash(k, seed);
        if (Palmier(p, x, y, cx, 6.5f + 2 * Hash(k, seed + 1), contre, seed + k)) return p;
        const float lx = cx + 3;
        // Post and lantern do not return at once: the lantern may paint over the post, and the
        // check on `pose` ends the search after both.
        if (y >= 0 && y < 3.6f && std::fabs(x - lx) < 0.06f) p.Met(contre);
        if (std::fabs(x - lx) < 0.25f && std::fabs(y - 3.7f) < 0.18f) p.Met({1, 0.85f, 0.55f});
        if (p.pose) return p;
      }
      // A bar from 0.8 to 0.9 m with posts 0.1 m wide every 1.2 m; the gaps let the sea behind
      // show. The shift by 50 keeps fmod's argument positive.
      if (y >= 0 && y < 0.9f && (y > 0.8f || std::fmod(x + 50, 1.2f) < 0.1f)) {  // the sea wall's rail
        p.Met(contre);
        return p;
      }
      if (y >= 0 && y < 1.6f) {  // the sea, catching the sunset
        // Noise twenty times finer in height than across makes flat streaks, and the sunset colour
        // strengthens towards the horizon at 1.6 m.
        const float reflet = 0.5f + 0.5f * Bruit(x * 0.6f, y * 12, seed, 3);
        p.Met(Mix({0.3f, 0.3f, 0.45f}, {0.95f, 0.6f, 0.45f}, reflet * (y / 1.6f)));
      }
      return p;
    }
    case 4: {  // a shaded court with its clubhouse
      for (int k = -3; k <= 3; ++k) {
        const float cx = static_cast<float>(k) * 7 + 2 * Hash(k, seed);
        // Leaves the middle free for the clubhouse.
        if (std::fabs(cx) < 5) continue;
        if (Couronne(p, x, y, cx, 8, 4.5f, 3.8f, {0.22f, 0.36f, 0.17f}, 1, seed + k)) return p;
        if (Tronc(p, x, y, cx, 7, 0.4f, {0.4f, 0.36f, 0.3f}, seed)) return p;
      }
      // The outline is a gable, 5.5 m high at the centre and falling half a metre per metre.
      // Inside it the order matters: roof, then door, then windows, and wall for the rest.
      if (std::fabs(x) < 5.5f && y >= 0 && y < 5.5f - 0.5f * std::fabs(x)) {  // the clubhouse
        if (y > 3.2f) p.Met(Ombre({0.66f, 0.34f, 0.24f}, 0.85f + 0.15f * std::sin(y * 20)));
        else if (std::fabs(x) < 0.8f && y < 2.2f) p.Met({0.3f, 0.22f, 0.16f});
        else if (std::fmod(std::fabs(x) + 0.5f, 2.5f) < 1 && y > 1.2f && y < 2.4f) p.Met({0.25f, 0.3f, 0.35f});
        else p.Met(Ombre({0.92f, 0.86f, 0.74f}, 0.9f + 0.05f * Bruit(x * 2, y * 2, seed)));
        return p;
      }
      Couronne(p, x, y, 0, 6, 40, 4.5f, {0.16f, 0.27f, 0.13f}, 1, seed + 9);
      return p;
    }
    // Serves decor 5 and also any number outside 1 to 4.
    default: {  // hills with cypresses and vines
      for (int k = -4; k <= 4; ++k) {
        const float cx = static_cast<float>(k) * 4.3f + 1.5f * Hash(k, seed);
        const float h = 4 + 2.5f * Hash(k, seed + 2);
        // Centre height and vertical radius are equal, so each narrow tree stands on the ground.
        if (Couronne(p, x, y, cx, h * 0.55f, 0.7f, h * 0.55f, {0.2f, 0.3f, 0.16f}, 1, seed + k)) return p;
      }
      // The nearest hill is the lowest; each one behind has a higher base and a bluer colour, so
      // it shows above the one in front.
      if (Colline(p, x, y, 1.5f, 2, 0.12f, {0.55f, 0.58f, 0.32f}, seed)) return p;
      if (Colline(p, x, y, 3.5f, 3, 0.07f, {0.45f, 0.5f, 0.4f}, seed + 1)) return p;
      Colline(p, x, y, 5.5f, 3.5f, 0.05f, {0.55f, 0.6f, 0.65f}, seed + 2);
      return p;
    }
  }
}

}  // namespace

Image PeintureDecors::Fond(int n, int size, float horizon) {
  Image image(size, size);
  const float pas = kCote / static_cast<float>(size);
  for (int py = 0; py < size; ++py)
    for (int px = 0; px < size; ++px) {
      const float x = (static_cast<float>(px) + 0.5f) * pas - kCote / 2;
      // Rows count down while y counts up. With size 360 and horizon 0.75 a pixel is 0.1 m, row
      // 270 is y = 0 and row 0 is 27 m up.
      const float y = (horizon * static_cast<float>(size) - static_cast<float>(py)) * pas;
      Point p = Scene(n, x, y);
      if (y < 0) p.Met({0.55f, 0.5f, 0.42f});  // under the court's ground: never seen
      // Uncovered pixels are left as Image created them, which is where the sky shows.
      if (!p.pose) continue;
      // The sides thin out into the sky, which goes on past the picture.
      const float bord = engine::Clamp01((kCote / 2 - std::fabs(x)) / 2.5f);
      Color c = p.c;
      c.a = bord;
      image.SetPixel(px, py, c);
    }
  return image;
}

engine::ProceduralSky PeintureDecors::Ciel(int n) {
  // Fields a case does not set keep the defaults of ProceduralSky; only sky 3 changes the sun's
  // colour.
  engine::ProceduralSky ciel;
  switch (n) {
    case 1:
      ciel.zenith = {0.32f, 0.52f, 0.85f};
      ciel.horizon = {0.78f, 0.85f, 0.93f};
      ciel.cloudCover = 0.3f;
      ciel.sunDirection = {0.57f, 0.8f, -0.16f};
      break;
    case 2:
      ciel.zenith = {0.36f, 0.56f, 0.82f};
      ciel.horizon = {0.8f, 0.86f, 0.9f};
      ciel.cloudCover = 0.5f;
      ciel.sunDirection = {0.32f, 0.77f, -0.56f};
      break;
    case 3:
      ciel.zenith = {0.3f, 0.3f, 0.55f};
      ciel.horizon = {0.98f, 0.66f, 0.45f};
      ciel.sun = {1, 0.75f, 0.5f};
      ciel.cloudCover = 0.35f;
      ciel.sunDirection = {-0.2f, 0.12f, 0.97f};
      break;
    case 4:
      ciel.zenith = {0.3f, 0.5f, 0.8f};
      ciel.horizon = {0.82f, 0.86f, 0.9f};
      ciel.cloudCover = 0.55f;
      ciel.sunDirection = {0.32f, 0.77f, -0.56f};
      break;
    default:
      ciel.zenith = {0.26f, 0.46f, 0.82f};
      ciel.horizon = {0.76f, 0.84f, 0.94f};
      ciel.cloudCover = 0.2f;
      ciel.sunDirection = {0.57f, 0.8f, -0.16f};
      break;
  }
  return ciel;
}

Image PeintureDecors::Eparpille(Image image, unsigned seed) {
  // The remainder keeps the noise coordinate small, where floats still have fine steps; seeds 89
  // apart give the same outline.
  const float s = static_cast<float>(seed % 89) * 2.3f;
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) {
      const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(image.width) * 2 - 1;
      const float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(image.height) * 2 - 1;
      // Distances are measured from the centre with the sides at 1, so the corners, near 1.41, are
      // cut away. Only alpha changes.
      const float bord = 0.78f + 0.2f * Bruit(u * 3, v * 3, s, 3);
      Color c = image.GetPixel(x, y);
      c.a = std::sqrt(u * u + v * v) < bord ? 1.0f : 0.0f;
      image.SetPixel(x, y, c);
    }
  return image;
}

Image PeintureDecors::Feuillage(int size, float densite, unsigned seed) {
  Image image(size, size);
  const float s = static_cast<float>(seed % 89) * 1.7f;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const float u = static_cast<float>(x) / static_cast<float>(size), v = static_cast<float>(y) / static_cast<float>(size);
      // The coordinates span exactly one period, 8 here and 32 for the fine layer, which is what
      // makes opposite edges join.
      const float feuilles = engine::ProceduralTextures::TileNoise(u * 8, v * 8, 8, 8, 4, s);
      const float trous = engine::ProceduralTextures::TileNoise(u * 32, v * 32, 32, 32, 2, s + 4);
      // `densite` shifts the threshold: with coarse noise at -0.1 and no fine noise, 0.7 gives 0.1
      // and a leaf, while 0.5 gives -0.1 and a gap.
      const float a = feuilles + 0.35f * trous + densite - 0.5f;
      image.SetPixel(x, y, {0, 0, 0, a > 0 ? 1.0f : 0.0f});
    }
  return image;
}

}  // namespace game
