/*
 * Draws each character once into a cell of a 480 x 216 pixel atlas and records where it lies and
 * how wide it is. The constructor does all the work, including the texture; Find() then just looks
 * glyphs up by character code.
 */
#include "engine/render/placeholder_font.h"

#include <vector>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#include <stb_easy_font.h>
#pragma GCC diagnostic pop

namespace engine {
namespace {

constexpr int kScale = 3;         // texture pixels per font unit
constexpr int kLine = 12;         // font units per line
constexpr int kCell = 10;         // font units per cell, across
constexpr int kColumns = 16;
constexpr int kRows = 6;

// Matches the 16-byte vertex that stb_easy_font_print writes into the buffer: three floats and
// four colour bytes.
struct EasyVertex {
  float x, y, z;
  unsigned char color[4];
};

}  // namespace

PlaceholderFont::PlaceholderFont() {
  Image atlas(kColumns * kCell * kScale, kRows * kLine * kScale);
  for (auto& b : atlas.rgba) b = 0;
  std::vector<EasyVertex> quads(512);
  for (int i = 0; i < 95; ++i) {
    char text[2] = {static_cast<char>(32 + i), 0};
    // 'A' is 65, so i = 33: column 1, row 2, with its top left pixel at (30, 72).
    int cx = (i % kColumns) * kCell * kScale, cy = (i / kColumns) * kLine * kScale;
    int count = stb_easy_font_print(1, 1, text, nullptr, quads.data(), static_cast<int>(quads.size() * sizeof(EasyVertex)));
    for (int q = 0; q < count; ++q) {
      // Four vertices make a quad; 0 and 2 are opposite corners of an upright rectangle, enough to
      // fill it.
      const EasyVertex* v = &quads[static_cast<std::size_t>(q) * 4];
      int x0 = static_cast<int>(v[0].x * kScale), y0 = static_cast<int>(v[0].y * kScale);
      int x1 = static_cast<int>(v[2].x * kScale), y1 = static_cast<int>(v[2].y * kScale);
      for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) atlas.SetPixel(cx + x, cy + y, {1, 1, 1, 1});
    }
    float width = static_cast<float>(stb_easy_font_width(text)) + 1;
    float w = static_cast<float>(atlas.width), h = static_cast<float>(atlas.height);
    Glyph& g = glyphs_[static_cast<std::size_t>(i)];
    // v = 0 is the atlas's bottom row.
    g.uvMin = {cx / w, 1 - (cy + kLine * kScale) / h};
    // Image rows run down and v runs up, so the cell's top edge gives the larger v: 1 for the
    // first row.
    g.uvMax = {(cx + width * kScale) / w, 1 - cy / h};
    // Sizes are in line heights: a width of 6 font units becomes 0.5.
    g.width = width / kLine;
    g.advance = width / kLine;
  }
  texture_ = std::make_shared<Texture>(std::move(atlas));
  texture_->wrap = TextureWrap::Clamp;
}

bool PlaceholderFont::Find(char32_t c, Glyph& glyph) {
  // On a miss glyph keeps its old value. The test also keeps the index below within 0..94.
  if (c < 32 || c > 126) return false;
  glyph = glyphs_[c - 32];
  return true;
}

}  // namespace engine
