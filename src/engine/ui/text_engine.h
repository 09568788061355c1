// The text service of the UI: fonts, Thai breaking, layout and drawing, with
// the drawn pictures kept by (text, size, spacing, wrap width, alignment,
// line limit). The colour is not part of the key: pictures are white and
// tinted when drawn.
#pragma once

#include <list>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/ui/font_set.h"
#include "engine/ui/text_layouter.h"
#include "engine/ui/text_rasterizer.h"
#include "engine/ui/text_shaper.h"
#include "engine/ui/thai_breaker.h"

namespace engine {

struct TextKey {
  std::string text;
  TextSettings settings;
  HorizontalAlign align = HorizontalAlign::Left;
  int maxLines = -1;  // -1: all lines
  bool operator==(const TextKey& o) const {
    return text == o.text && settings.fontSize == o.settings.fontSize &&
           settings.lineSpacing == o.settings.lineSpacing && settings.wrapWidth == o.settings.wrapWidth &&
           align == o.align && maxLines == o.maxLines;
  }
};

class TextEngine {
 public:
  static constexpr std::size_t kCapacity = 256;

  explicit TextEngine(std::string latinPath = FontSet::kLatinPath, std::string thaiPath = FontSet::kThaiPath);

  TextLayouter& layouter() { return layouter_; }
  FontSet& fonts() { return fonts_; }
  // The picture of a text, drawn once and kept while it is used; the least
  // recently used pictures go first when more than kCapacity are kept.
  std::shared_ptr<const TextBitmap> Bitmap(const TextKey& key, const TextBlock& block);

 private:
  struct KeyHash {
    std::size_t operator()(const TextKey& k) const;
  };
  using Entry = std::pair<TextKey, std::shared_ptr<const TextBitmap>>;

  FontSet fonts_;
  ThaiBreaker thai_;
  TextShaper shaper_{fonts_};
  TextLayouter layouter_{shaper_, thai_};
  TextRasterizer rasterizer_{shaper_};
  std::list<Entry> order_;  // most recent first
  std::unordered_map<TextKey, std::list<Entry>::iterator, KeyHash> index_;
};

}  // namespace engine
