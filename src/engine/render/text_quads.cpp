/*
 * Turns UTF-8 text into glyph quads in two passes over the decoded lines. The first measures each
 * line, which gives the block's size for anchoring and alignment; the second places the quads from
 * the top line down. Both skip the same missing glyphs, so the measured widths match what is
 * placed.
 */
#include "engine/render/text_quads.h"

#include <vector>

namespace engine {
namespace {

// Decodes UTF-8 to code points and splits at newlines. There is at least one line, even for empty
// text, so Build() can subtract one from the line count.
std::vector<std::u32string> SplitLines(std::string_view utf8) {
  std::vector<std::u32string> lines(1);
  for (std::size_t i = 0; i < utf8.size();) {
    auto b = static_cast<unsigned char>(utf8[i]);
    int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
    // The lead byte keeps 5, 4 or 3 payload bits for 1, 2 or 3 extra bytes. C3 A9 gives 3, then (3
    // << 6) | 0x29 = 0xE9.
    char32_t c = extra == 0 ? b : (b & (0x3F >> extra));
    if (extra > 0 && i + extra >= utf8.size()) break;  // truncated sequence
    for (int k = 1; k <= extra; ++k) c = (c << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
    i += static_cast<std::size_t>(extra) + 1;
    if (c == U'\n') lines.emplace_back();
    else lines.back().push_back(c);
  }
  return lines;
}

}  // namespace

void TextQuads::Build(Mesh& mesh, std::string_view text, Font& font, const TextLayout& layout) {
  mesh.Clear();
  const std::vector<std::u32string> lines = SplitLines(text);
  const float lh = layout.lineHeight, step = lh * layout.lineSpacing;
  std::vector<float> widths;
  float maxWidth = 0;
  for (const auto& line : lines) {
    float w = 0;
    Glyph g;
    for (char32_t c : line)
      if (font.Find(c, g)) w += g.advance * lh;
    widths.push_back(w);
    maxWidth = std::max(maxWidth, w);
  }
  // The spacing applies between lines only: three lines of height 0.1 with spacing 1.5 take 0.1 +
  // 2 * 0.15 = 0.4.
  const float totalHeight = lh + step * static_cast<float>(lines.size() - 1);
  // The anchors are declared row by row, three to a row, so % 3 is the column and / 3 the row.
  // MiddleRight is 5: column 2, row 1. Reordering the enum would break this.
  const int anchor = static_cast<int>(layout.anchor);
  const float left = anchor % 3 == 0 ? 0 : anchor % 3 == 1 ? -maxWidth / 2 : -maxWidth;
  const float top = anchor / 3 == 0 ? 0 : anchor / 3 == 1 ? totalHeight / 2 : totalHeight;
  for (std::size_t l = 0; l < lines.size(); ++l) {
    float x = left;
    if (layout.alignment == TextAlignment::Center) x += (maxWidth - widths[l]) / 2;
    if (layout.alignment == TextAlignment::Right) x += maxWidth - widths[l];
    const float y1 = top - step * static_cast<float>(l), y0 = y1 - lh;
    for (char32_t c : lines[l]) {
      Glyph g;
      if (!font.Find(c, g)) continue;
      float x1 = x + g.width * lh;
      // Index of the quad's first vertex, taken before the four are added: lower left, lower
      // right, upper left, upper right.
      auto k = static_cast<std::uint32_t>(mesh.vertices.size());
      mesh.vertices.insert(mesh.vertices.end(), {{x, y0, 0}, {x1, y0, 0}, {x, y1, 0}, {x1, y1, 0}});
      mesh.uv.insert(mesh.uv.end(), {{g.uvMin.x, g.uvMin.y}, {g.uvMax.x, g.uvMin.y}, {g.uvMin.x, g.uvMax.y}, {g.uvMax.x, g.uvMax.y}});
      for (int i = 0; i < 4; ++i) mesh.normals.push_back({0, 0, -1});
      // Facing -z: Cross(b - a, c - a) must point along -z.
      mesh.triangles.insert(mesh.triangles.end(), {k, k + 2, k + 1, k + 1, k + 2, k + 3});
      x += g.advance * lh;
    }
  }
  mesh.MarkChanged();
}

}  // namespace engine
