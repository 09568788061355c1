/*
 * Draws a block in two passes. The first renders every run and finds how far ink reaches above and
 * below the block's box, and the second copies the coverage into a picture grown to hold it. The
 * picture's width stays that of the block, and ink past its sides is cut.
 */
#include "engine/ui/text_rasterizer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/log.h"

namespace engine {

namespace {
struct Placed {
  TextShaper::Bitmap bitmap;
  int x = 0, y = 0;  // top-left, relative to the top of the text's box
};
}  // namespace

TextBitmap TextRasterizer::Draw(const TextBlock& block, HorizontalAlign align) {
  TextBitmap out;
  if (!block.drawable || block.lines.empty()) return out;
  // A block of empty lines still gets a picture one pixel wide.
  const int width = std::max(1, block.width());
  if (width > kMaxSide || block.height() > static_cast<float>(kMaxSide)) {
    Log::Error("text: ", width, "x", static_cast<int>(block.height()), " pixels is too large to draw (at most ",
               kMaxSide, " a side); the text is not drawn");
    return out;
  }
  std::vector<Placed> placed;
  int minY = 0;
  int maxY = static_cast<int>(std::ceil(block.height()));
  for (std::size_t i = 0; i < block.lines.size(); ++i) {
    const TextLine& line = block.lines[i];
    // Rounds each line's offset from the top, so errors don't add up: pitch 18.4 puts lines at 0,
    // 18 and 37.
    const int baseline = static_cast<int>(std::lround(block.pitch * static_cast<float>(i))) + block.ascent;
    int x = 0;
    if (align == HorizontalAlign::Center) x = (width - line.width) / 2;
    if (align == HorizontalAlign::Right) x = width - line.width;
    for (const TextRun& run : line.runs) {
      Placed p{shaper_.Render(run, block.fontSize), x, 0};
      // Moves on before the check below, because a run of spaces has no picture but still takes
      // room.
      x += run.width;
      if (p.bitmap.image.Empty()) continue;
      p.y = baseline - p.bitmap.baseline;
      minY = std::min(minY, p.y);
      maxY = std::max(maxY, p.y + p.bitmap.image.height);
      placed.push_back(std::move(p));
    }
  }
  // A glyph starting at row -3 gives top 3, which shifts all rows down by 3.
  out.top = -minY;
  out.image = Image(width, std::max(1, maxY - minY));
  Image& img = out.image;
  // White everywhere so that filtering at glyph edges never darkens them.
  for (std::size_t k = 0; k < img.rgba.size(); k += 4) img.rgba[k] = img.rgba[k + 1] = img.rgba[k + 2] = 255;
  for (const Placed& p : placed) {
    const Image& src = p.bitmap.image;
    const int oy = p.y + out.top;
    for (int y = std::max(0, -oy); y < src.height && oy + y < img.height; ++y)
      for (int x = std::max(0, -p.x); x < src.width && p.x + x < img.width; ++x) {
        std::uint8_t& a = img.Pixel(p.x + x, oy + y)[3];
        // Takes the larger coverage, so that where glyph pictures overlap, an empty pixel doesn't
        // erase ink.
        a = std::max(a, src.Pixel(x, y)[3]);
      }
  }
  return out;
}

}  // namespace engine
