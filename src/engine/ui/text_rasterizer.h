// Draws a laid-out text into one picture: white, coverage in alpha, so one
// picture serves every colour (the colour is applied when it is drawn).
#pragma once

#include "engine/core/image.h"
#include "engine/ui/text_block.h"
#include "engine/ui/text_shaper.h"

namespace engine {

enum class HorizontalAlign { Left, Center, Right };

struct TextBitmap {
  Image image;
  // Rows of ink above the top of the first line (tall marks), so the
  // picture's row `top` is the top of the text's box.
  int top = 0;
};

class TextRasterizer {
 public:
  // Larger texts are not drawn (and logged): the picture would not fit a texture.
  static constexpr int kMaxSide = 8192;

  explicit TextRasterizer(TextShaper& shaper) : shaper_(shaper) {}
  // The lines of `block` aligned within its widest line.
  TextBitmap Draw(const TextBlock& block, HorizontalAlign align);

 private:
  TextShaper& shaper_;
};

}  // namespace engine
