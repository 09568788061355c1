// A text widget: content (UTF-8, "\n" breaks lines), colour, alignment in
// its rect, line spacing and font size, or best fit: the largest size up to
// a maximum at which the text fits the rect. Lines wrap to the rect's width
// unless the horizontal overflow lets them run on; lines that fall below the
// rect are cut only when the vertical overflow says so.
#pragma once

#include <memory>
#include <string>

#include "engine/ui/graphic.h"
#include "engine/ui/text_anchor.h"
#include "engine/ui/text_block.h"
#include "engine/ui/text_layouter.h"
#include "engine/ui/text_rasterizer.h"

namespace engine {

class Text : public Graphic {
 public:
  enum class HorizontalOverflow { Wrap, Overflow };
  enum class VerticalOverflow { Truncate, Overflow };

  const std::string& text() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }
  int fontSize() const { return fontSize_; }
  void SetFontSize(int size) { fontSize_ = size; }
  float lineSpacing() const { return lineSpacing_; }
  void SetLineSpacing(float s) { lineSpacing_ = s; }
  TextAnchor alignment() const { return alignment_; }
  void SetAlignment(TextAnchor a) { alignment_ = a; }
  bool bestFit() const { return bestFit_; }
  void SetBestFit(bool on) { bestFit_ = on; }
  int bestFitMaxSize() const { return bestFitMax_; }
  void SetBestFitMaxSize(int size) { bestFitMax_ = size; }
  int bestFitMinSize() const { return bestFitMin_; }
  void SetBestFitMinSize(int size) { bestFitMin_ = size; }
  HorizontalOverflow horizontalOverflow() const { return horizontalOverflow_; }
  void SetHorizontalOverflow(HorizontalOverflow o) { horizontalOverflow_ = o; }
  VerticalOverflow verticalOverflow() const { return verticalOverflow_; }
  void SetVerticalOverflow(VerticalOverflow o) { verticalOverflow_ = o; }

  // The font size drawn: the best-fit size, or the font size.
  int fontSizeUsed();
  // The lines as drawn, in pixels, for the current rect and settings.
  const TextBlock& block();
  // The drawn picture of the lines (shared with every text that draws the same).
  std::shared_ptr<const TextBitmap> bitmap();
  // Where the lines' box sits in the rect, in the rect's own units.
  Rect blockRect();
  // The place after the last character (for an input field's caret), in
  // the rect's own units: x, bottom and height of the last line.
  Rect endOfText();

  void Populate(UiMesh& mesh) override;
  UiTexture mainTexture() override { return {nullptr, bitmap()}; }
  UiBehaviour& CloneTo(SceneObject& target) const override;

 private:
  struct Inputs {
    int fontSize = 0, bestFitMax = 0, bestFitMin = 0;
    float lineSpacing = 0, scale = 0;
    Vec2 box;
    bool bestFit = false, wrap = false, truncate = false;
    bool operator==(const Inputs&) const = default;
  };
  void Refresh();
  float scale() const;
  float LineX(const TextLine& line) const;

  std::string text_;
  int fontSize_ = 14;
  float lineSpacing_ = 1;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
  bool bestFit_ = false;
  int bestFitMax_ = 40;
  int bestFitMin_ = 1;
  HorizontalOverflow horizontalOverflow_ = HorizontalOverflow::Wrap;
  VerticalOverflow verticalOverflow_ = VerticalOverflow::Overflow;

  bool laidOut_ = false;
  Inputs inputs_;
  std::string laidText_;  // the text of the lines laid out
  TextBlock block_;
  TextSettings settings_;
  int maxLines_ = -1;
};

}  // namespace engine
