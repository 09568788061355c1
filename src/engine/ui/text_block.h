// A text laid out in lines at one pixel size: what is measured is exactly
// what is drawn, run by run.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/font_set.h"

namespace engine {

// Consecutive characters drawn with one face.
struct TextRun {
  std::string utf8;
  FontFace face = FontFace::Latin;
  int width = 0;  // pixels, as drawn
};

struct TextLine {
  std::vector<TextRun> runs;
  int width = 0;     // pixels, spaces included
  int fitWidth = 0;  // without trailing spaces, which take no room on screen
};

struct TextBlock {
  std::vector<TextLine> lines;
  int fontSize = 0;
  int ascent = 0;
  int descent = 0;
  float pitch = 0;  // baseline to baseline, line spacing applied
  bool drawable = true;  // false when no font could draw the text
  bool brokeWord = false;  // a word longer than a line was broken between letters

  int width() const {
    int w = 0;
    for (const TextLine& l : lines) w = std::max(w, l.width);
    return w;
  }
  int fitWidth() const {
    int w = 0;
    for (const TextLine& l : lines) w = std::max(w, l.fitWidth);
    return w;
  }
  // From the top of the first line to the bottom of the last.
  float height() const {
    return lines.empty() ? 0.0f : pitch * static_cast<float>(lines.size() - 1) + static_cast<float>(ascent + descent);
  }
};

}  // namespace engine
