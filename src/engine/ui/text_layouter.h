// Lays text out in lines: "\n" starts a new line; lines wrap at spaces and,
// inside Thai, at word breaks; a word wider than the line breaks between
// letter clusters (a Thai letter never loses its marks). Spaces are kept as
// typed, except those where a line wraps, which hang past its end.
#pragma once

#include <string_view>

#include "engine/ui/text_block.h"
#include "engine/ui/text_shaper.h"
#include "engine/ui/thai_breaker.h"

namespace engine {

struct TextSettings {
  int fontSize = 14;        // pixels
  float lineSpacing = 1;    // times the font's line height
  float wrapWidth = 0;      // pixels; 0 or less: no wrapping
};

class TextLayouter {
 public:
  TextLayouter(TextShaper& shaper, ThaiBreaker& thai) : shaper_(shaper), thai_(thai) {}

  TextBlock Layout(std::string_view utf8, const TextSettings& settings);
  // Whether the laid-out text fits a box of that size.
  static bool Fits(const TextBlock& block, float width, float height);
  // The largest size in [minSize, maxSize] at which the text, laid out with
  // `settings` (wrapped or not), fits the box; minSize when none does.
  int BestFitSize(std::string_view utf8, const TextSettings& settings, float boxWidth, float boxHeight, int minSize,
                  int maxSize);

 private:
  void LayoutParagraph(std::u32string_view p, const TextSettings& s, TextBlock& block);
  TextLine MakeLine(std::u32string_view text, int size, bool keepTrailingSpaces);
  int FitWidth(std::u32string_view text, int size);

  TextShaper& shaper_;
  ThaiBreaker& thai_;
};

}  // namespace engine
