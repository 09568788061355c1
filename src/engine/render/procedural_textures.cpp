/*
 * Computes colour pictures pixel by pixel from periodic noise and hashes, collecting a height for
 * each pixel on the way; NormalsFromHeight() then turns the heights into the matching normal map.
 * Results depend on size, style and seed alone. Tiling rests on one rule: u and v are multiplied
 * by the same number that is passed as the period, so that both edges of the picture meet the same
 * noise.
 */
#include "engine/render/procedural_textures.h"

#include <stb_perlin.h>

#include <cmath>

#include "engine/core/mathf.h"

namespace engine {
namespace {

// Each step can be undone, so different inputs never collide; 0 maps to 0.
std::uint32_t Hash(std::uint32_t x) {
  x ^= x >> 16;
  x *= 0x7feb352dU;
  x ^= x >> 15;
  x *= 0x846ca68bU;
  x ^= x >> 16;
  return x;
}

float Hash01(std::uint32_t a, std::uint32_t b, std::uint32_t seed) {
  // Keeps 24 bits, which a float holds exactly, and divides by the largest such value, so the
  // result runs from 0 to 1 with both ends included.
  return static_cast<float>(Hash(a * 73856093U ^ Hash(b * 19349663U ^ Hash(seed))) & 0xFFFFFF) / 16777215.0f;
}

struct Cell {
  float distance;   // to the nearest feature point, in cells
  float second;     // to the second nearest
  std::uint32_t id;
};

// Cellular noise on a grid of `cells` x `cells` that wraps.
Cell Worley(float x, float y, int cells, std::uint32_t seed) {
  int cx = static_cast<int>(std::floor(x)), cy = static_cast<int>(std::floor(y));
  // 9 exceeds the distance to a point in the 3 x 3 cells searched. Points outside them are at
  // least one cell away, so a nearest distance below 1 is exact.
  Cell best{9, 9, 0};
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx) {
      int gx = cx + dx, gy = cy + dy;
      // The remainder of a negative number is negative in C++: -1 % 40 is -1, and adding 40 before
      // the second remainder gives 39.
      auto wx = static_cast<std::uint32_t>(((gx % cells) + cells) % cells);
      auto wy = static_cast<std::uint32_t>(((gy % cells) + cells) % cells);
      // The wrapped cell chooses the offset while the unwrapped one gives the place, so a point
      // repeats across the edge at its proper distance.
      float px = static_cast<float>(gx) + Hash01(wx, wy, seed);
      float py = static_cast<float>(gy) + Hash01(wx, wy, seed + 17);
      float d = std::sqrt((px - x) * (px - x) + (py - y) * (py - y));
      if (d < best.distance) {
        best.second = best.distance;
        best.distance = d;
        best.id = wx * 7919U + wy;
      } else if (d < best.second) {
        best.second = d;
      }
    }
  return best;
}

Color Mix(Color a, Color b, float t) { return Color::Lerp(a, b, t); }

// Beige limestone, grey granite, white quartz, red sandstone.
constexpr Color kRocks[] = {{0.74f, 0.67f, 0.55f}, {0.58f, 0.58f, 0.56f}, {0.86f, 0.84f, 0.8f}, {0.64f, 0.5f, 0.4f}};

}  // namespace

float ProceduralTextures::TileNoise(float x, float y, int periodX, int periodY, int octaves, float seed) {
  float sum = 0, amplitude = 1, norm = 0;
  float fx = x, fy = y;
  // Frequency and period double together, which keeps each octave tileable. From a period of 128,
  // octaves at 128 and 256 are summed and later ones dropped.
  for (int o = 0; o < octaves && periodX <= 256 && periodY <= 256; ++o) {  // the noise wraps at most every 256 cells
    sum += amplitude * stb_perlin_noise3(fx, fy, seed + static_cast<float>(o) * 7.31f, periodX, periodY, 0);
    norm += amplitude;
    amplitude *= 0.5f;
    fx *= 2;
    fy *= 2;
    periodX *= 2;
    periodY *= 2;
  }
  // No octave ran, because none was asked for or the first period was already above 256.
  if (norm == 0) return 0;
  return sum / norm;
}

Image ProceduralTextures::NormalsFromHeight(const std::vector<float>& h, int width, int height, float strength) {
  Image out(width, height);
  // Adding the size once is enough for the neighbours read here: x = -1 becomes width - 1.
  auto at = [&](int x, int y) { return h[static_cast<std::size_t>(((y + height) % height) * width + (x + width) % width)]; };
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      float dx = (at(x + 1, y) - at(x - 1, y)) * strength;
      float dy = (at(x, y - 1) - at(x, y + 1)) * strength;  // rows run down, the picture's +y runs up
      // The normal leans away from rising ground. Heights 0.4 on the left and 0.6 on the right at
      // strength 2.5 give dx = 0.5, a normal of about (-0.45, 0, 0.89) and a stored red of 0.28;
      // flat ground stores (0.5, 0.5, 1).
      Vec3 n = Vec3{-dx, -dy, 1}.Normalized();
      out.SetPixel(x, y, {n.x * 0.5f + 0.5f, n.y * 0.5f + 0.5f, n.z * 0.5f + 0.5f, 1});
    }
  return out;
}

SurfaceImages ProceduralTextures::Sand(int size, const SandStyle& style) {
  const float seed = static_cast<float>(style.seed % 97) * 3.7f;
  const int stoneCells = 40;
  std::vector<float> height(static_cast<std::size_t>(size) * size);
  Image color(size, size);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      float u = static_cast<float>(x) / size, v = static_cast<float>(y) / size;
      float broad = TileNoise(u * 4, v * 4, 4, 4, 4, seed);             // patches of damp and dry sand
      float grain = Hash01(static_cast<std::uint32_t>(x), static_cast<std::uint32_t>(y), style.seed) - 0.5f;
      float fine = TileNoise(u * 64, v * 64, 64, 64, 2, seed + 5);
      Color c = Mix(style.sand, broad > 0 ? style.light : style.dark, std::fabs(broad) * 0.6f);
      c = Mix(c, grain > 0 ? style.light : style.dark, std::fabs(grain) * 0.5f + std::fabs(fine) * 0.2f);
      float hgt = 0.3f + fine * 0.15f + grain * 0.1f;
      // Gravel: small stones of irregular outline, each its own kind of rock.
      float warp = TileNoise(u * 32, v * 32, 32, 32, 2, seed + 9) * 0.35f;
      // The warp is itself periodic, so the bent stone outlines still meet at the picture's edges.
      Cell cell = Worley(u * stoneCells + warp, v * stoneCells - warp, stoneCells, style.seed + 101);
      // A radius of 0.2 to 0.48 cells. Size, presence and shade hash the cell's id with different
      // second arguments, so they vary independently yet agree for all pixels of one stone.
      float stoneSize = 0.2f + 0.28f * Hash01(cell.id, 3, style.seed);
      bool present = Hash01(cell.id, 9, style.seed) < style.pebbles;
      if (present && cell.distance < stoneSize) {
        float k = 1 - cell.distance / stoneSize;
        Color stone = kRocks[Hash(cell.id ^ style.seed) % 4];
        stone = stone * (0.85f + 0.3f * Hash01(cell.id, 5, style.seed));
        // k is 0 at the rim and 1 at the centre; the rock's colour is full from k = 0.2 inward,
        // leaving a narrow blended edge.
        c = Mix(c, stone, Clamp01(k * 5));
        hgt = std::max(hgt, 0.3f + std::sqrt(k) * 0.5f);
      }
      color.SetPixel(x, y, c);
      height[static_cast<std::size_t>(y) * size + x] = hgt;
    }
  return {std::move(color), NormalsFromHeight(height, size, size, 2.5f)};
}

SurfaceImages ProceduralTextures::Wood(int size, const WoodStyle& style) {
  const float seed = static_cast<float>(style.seed % 89) * 5.3f;
  std::vector<float> height(static_cast<std::size_t>(size) * size);
  Image color(size, size);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      float u = static_cast<float>(x) / size, v = static_cast<float>(y) / size;
      // Rings run along u, bent by slow noise; fibres add fine streaks.
      float warp = TileNoise(u * 2, v * 4, 2, 4, 3, seed) * 1.6f;
      // The picture tiles along v when rings is a whole number: v = 0 and v = 1 then have the same
      // fraction.
      float ring = v * style.rings + warp;
      float r = ring - std::floor(ring);
      // The power narrows the band: 1 at r = 0.5, but only 0.125 at r = 0.25.
      float late = std::pow(Clamp01(std::sin(r * kPi)), 6.0f);  // dark late-wood band
      // The noise is 32 times finer across the grain than along it, which draws it out into
      // streaks.
      float fibre = TileNoise(u * 4, v * 128, 4, 128, 2, seed + 11) * 0.5f + 0.5f;
      Color c = Mix(style.light, style.dark, Clamp01(late * 0.75f + fibre * 0.3f));
      float knots = TileNoise(u * 8, v * 8, 8, 8, 2, seed + 23);
      c = Mix(c, style.dark, Clamp01((knots - 0.45f) * 3));
      color.SetPixel(x, y, c);
      height[static_cast<std::size_t>(y) * size + x] = 0.5f - late * 0.25f + fibre * 0.08f;
    }
  return {std::move(color), NormalsFromHeight(height, size, size, 1.5f)};
}

}  // namespace engine
