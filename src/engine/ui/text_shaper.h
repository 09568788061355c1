// Turns code points into runs of one face and measures and draws them with
// SDL_ttf, which shapes each run with HarfBuzz. A run is always measured and
// drawn as a whole, so widths add up exactly to what is drawn.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/image.h"
#include "engine/ui/font_set.h"
#include "engine/ui/text_block.h"

namespace engine {

class TextShaper {
 public:
  explicit TextShaper(FontSet& fonts) : fonts_(fonts) {}

  FontSet& fonts() { return fonts_; }
  // Runs of `text` at a pixel size, each with its face and width. Thai
  // letters take the Thai face, the others the Latin one; marks, spaces and
  // punctuation stay with the run they are in when its face has them.
  std::vector<TextRun> Shape(std::u32string_view text, int size);
  int Width(const std::string& utf8, FontFace face, int size);
  // A run drawn in white with its coverage in alpha. `baseline` is the row
  // of the baseline in the picture. Empty (and logged) when it cannot be drawn.
  struct Bitmap {
    Image image;
    int baseline = 0;
  };
  Bitmap Render(const TextRun& run, int size);

 private:
  FontFace FaceFor(char32_t c, const FontFace* current);
  // Row of the baseline in a surface SDL_ttf draws for `run`.
  int SurfaceBaseline(const TextRun& run, int size, int surfaceHeight);

  FontSet& fonts_;
  std::unordered_map<std::string, int> widths_;  // key: face, size and text
};

}  // namespace engine
