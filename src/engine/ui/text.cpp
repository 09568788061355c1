/*
 * Lays out a string for its rect and turns the result into one textured quad. Each query goes
 * through Refresh, which lays the lines out again only when the text, the rect's size, the canvas
 * scale or a layout setting has changed. Layout and drawing work in screen pixels (rect units
 * times the scale), and the query methods divide by the same scale to answer in rect units.
 * Pictures come from the shared text service, keyed by what was laid out.
 */
#include "engine/ui/text.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_system.h"

namespace engine {

namespace {
// Anchors count three to a row, so the remainder gives the column: 0 left, 1 centre, 2 right.
HorizontalAlign Horizontal(TextAnchor a) {
  switch (static_cast<int>(a) % 3) {
    case 1:
      return HorizontalAlign::Center;
    case 2:
      return HorizontalAlign::Right;
    default:
      return HorizontalAlign::Left;
  }
}

// Size 14 at scale 1.5 gives 21; a tiny product still gives 1.
int Pixels(int size, float scale) { return std::max(1, static_cast<int>(std::lround(static_cast<float>(size) * scale))); }
}  // namespace

float Text::scale() const {
  const Canvas* canvas = object().GetComponentInParent<Canvas>();
  return canvas ? canvas->scaleFactor() : 1.0f;
}

void Text::Refresh() {
  const Rect r = rectTransform().rect();
  const float s = scale();
  const Inputs in{fontSize_, bestFitMax_, bestFitMin_, lineSpacing_, s, r.size(), bestFit_,
                  horizontalOverflow_ == HorizontalOverflow::Wrap, verticalOverflow_ == VerticalOverflow::Truncate};
  // The alignment is left out of the comparison: it moves lines but never changes them, and
  // bitmap() reads it afresh.
  if (laidOut_ && in == inputs_ && text_ == laidText_) return;
  inputs_ = in;
  laidText_ = text_;
  laidOut_ = true;
  TextLayouter& layouter = UiSystem::Of(engine()).text().layouter();
  const Vec2 box = r.size() * s;
  settings_ = TextSettings{Pixels(fontSize_, s), lineSpacing_, in.wrap ? box.x : 0};
  if (bestFit_)
    settings_.fontSize =
        layouter.BestFitSize(text_, settings_, box.x, box.y, Pixels(bestFitMin_, s), Pixels(bestFitMax_, s));
  block_ = layouter.Layout(text_, settings_);
  // Clears the limit an earlier, truncated layout may have left.
  maxLines_ = -1;
  if (in.truncate) {
    // Keeps only whole lines. With pitch 20, ascent plus descent 18 and a box 50 high, the lines
    // end at 18, 38 and 58, so two stay.
    std::size_t fit = 0;
    while (fit < block_.lines.size() &&
           block_.pitch * static_cast<float>(fit) + static_cast<float>(block_.ascent + block_.descent) <= box.y + 1e-3f)
      ++fit;
    if (fit < block_.lines.size()) {
      block_.lines.resize(fit);
      // Goes into the picture's key, so a cut text doesn't share a picture with the full one.
      maxLines_ = static_cast<int>(fit);
    }
  }
}

int Text::fontSizeUsed() {
  Refresh();
  return static_cast<int>(std::lround(static_cast<float>(settings_.fontSize) / inputs_.scale));
}

const TextBlock& Text::block() {
  Refresh();
  return block_;
}

std::shared_ptr<const TextBitmap> Text::bitmap() {
  Refresh();
  return UiSystem::Of(engine()).text().Bitmap(TextKey{text_, settings_, Horizontal(alignment_), maxLines_}, block_);
}

Rect Text::blockRect() {
  Refresh();
  const Rect r = rectTransform().rect();
  const float s = inputs_.scale;
  const float w = static_cast<float>(block_.width()) / s;
  const float h = block_.height() / s;
  // The free space is shared out by the anchor; it is negative when the block is larger than the
  // rect, which then overflows on the sides away from the anchor.
  const Vec2 f = AnchorFraction(alignment_);
  const float x = r.x + (r.width - w) * f.x;
  const float y = r.y + (r.height - h) * f.y;
  return {x, y, w, h};
}

float Text::LineX(const TextLine& line) const {
  const float slack = static_cast<float>(block_.width() - line.width);
  switch (Horizontal(alignment_)) {
    // Rounds as the rasterizer's integer division does (slack 5 gives 2), so the caret meets the
    // drawn line.
    case HorizontalAlign::Center:
      return std::floor(slack / 2);
    case HorizontalAlign::Right:
      return slack;
    default:
      return 0;
  }
}

Rect Text::endOfText() {
  const Rect box = blockRect();
  const float s = inputs_.scale;
  const float lineHeight = static_cast<float>(block_.ascent + block_.descent) / s;
  // No lines are left when no font resolved or truncation cut them all; the caret then hangs from
  // the box's top.
  if (block_.lines.empty()) return {box.x, box.y + box.height - lineHeight, 0, lineHeight};
  const std::size_t last = block_.lines.size() - 1;
  const TextLine& line = block_.lines[last];
  const float top = box.y + box.height - block_.pitch * static_cast<float>(last) / s;
  return {box.x + (LineX(line) + static_cast<float>(line.width)) / s, top - lineHeight, 0, lineHeight};
}

void Text::Populate(UiMesh& mesh) {
  const std::shared_ptr<const TextBitmap> bm = bitmap();
  if (!bm || bm->image.Empty()) return;
  const Rect box = blockRect();
  const float s = inputs_.scale;
  const float w = static_cast<float>(bm->image.width) / s;
  const float h = static_cast<float>(bm->image.height) / s;
  // y grows upwards here, so ink rows above the first line raise the quad's top.
  const float top = box.y + box.height + static_cast<float>(bm->top) / s;
  mesh.AddQuad({box.x, top - h, w, h}, {0, 0, 1, 1});
}

UiBehaviour& Text::CloneTo(SceneObject& target) const {
  // The layout cache is not copied: the clone lays itself out on first use.
  auto& c = target.AddComponent<Text>();
  CopyGraphicTo(c);
  c.text_ = text_;
  c.fontSize_ = fontSize_;
  c.lineSpacing_ = lineSpacing_;
  c.alignment_ = alignment_;
  c.bestFit_ = bestFit_;
  c.bestFitMax_ = bestFitMax_;
  c.bestFitMin_ = bestFitMin_;
  c.horizontalOverflow_ = horizontalOverflow_;
  c.verticalOverflow_ = verticalOverflow_;
  return c;
}

}  // namespace engine
