/*
 * Hashes the name to 32 bits and paints a picture from them: the top eight choose the hue, the
 * lowest fifteen the inked cells. Pixels outside the centred grid stay paper.
 */
#include "engine/services/avatar.h"

#include <cstdint>

namespace engine {

namespace {

constexpr int kCells = 5;  // a 5 x 5 grid, mirrored about its middle column

std::uint32_t Hash(std::string_view text) {
  std::uint32_t h = 2166136261u;  // FNV-1a
  for (unsigned char c : text) {
    h ^= c;
    h *= 16777619u;
  }
  return h;
}

// A saturated colour of the given hue (0..1).
Color FromHue(float hue) {
  // Hue 0.25 gives h = 1.5, so sector 1 and f = 0.5: down is 0.55 and the colour (0.55, 0.85,
  // 0.25).
  const float h = hue * 6.0f;
  const int sector = static_cast<int>(h) % 6;
  const float f = h - static_cast<float>(static_cast<int>(h));
  const float hi = 0.85f, lo = 0.25f;
  const float up = lo + (hi - lo) * f, down = hi - (hi - lo) * f;
  switch (sector) {
    case 0: return {hi, up, lo, 1};
    case 1: return {down, hi, lo, 1};
    case 2: return {lo, hi, up, 1};
    case 3: return {lo, down, hi, 1};
    case 4: return {up, lo, hi, 1};
    default: return {hi, lo, down, 1};
  }
}

}  // namespace

Image Avatar::Generate(std::string_view name) {
  const std::uint32_t h = Hash(name);
  const Color ink = FromHue(static_cast<float>(h >> 24) / 256.0f);
  const Color paper{0.94f, 0.94f, 0.92f, 1};
  // 15 bits fill the left three columns; the right two mirror them.
  const std::uint32_t bits = h & 0x7fff;
  // For 64 pixels the margin is 5, a cell 10 and the offset 7, so the grid covers pixels 7 to 56.
  const int margin = kSize / 12;
  const int cell = (kSize - 2 * margin) / kCells;
  const int offset = (kSize - cell * kCells) / 2;

  Image image(kSize, kSize);
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      const int cx = (x - offset) / cell, cy = (y - offset) / cell;
      bool on = false;
      // Division truncates towards zero, so x = 0 would give column 0; hence the tests against
      // offset.
      if (x >= offset && y >= offset && cx < kCells && cy < kCells) {
        // Columns 3 and 4 read 1 and 0; row 2, column 3 therefore tests bit 7.
        const int column = cx < kCells / 2 + 1 ? cx : kCells - 1 - cx;
        on = (bits >> (cy * 3 + column)) & 1u;
      }
      image.SetPixel(x, y, on ? ink : paper);
    }
  return image;
}

}  // namespace engine
