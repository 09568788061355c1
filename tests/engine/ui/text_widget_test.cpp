/*
 * Checks the text widget on a canvas: best fit inside its rect, alignment, truncation and the
 * sharing of drawn pictures. Settings are changed on a label and the results are read back
 * straight away, with no frame in between, so the getters must reflect the latest settings. The
 * block's rect is compared with the widget's own rect, both in local coordinates.
 */
#include <gtest/gtest.h>

#include "engine/ui/text.h"
#include "engine/ui/text_layouter.h"
#include "ui_fixture.h"

namespace engine {
namespace {

class TextWidgetTest : public UiFixture, public ::testing::Test {};

TEST_F(TextWidgetTest, BestFitStaysInsideItsRectAndUnderItsMaximum) {
  struct Case {
    const char* text;
    Vec2 box;
    int max;
  };
  const Case cases[] = {
      {"Regles du jeu", {200, 40}, 40},
      {"Choisissez un niveau puis appuyez sur le bouton pour commencer la partie", {300, 90}, 48},
      {"ภาษาไทยเป็นภาษาที่สวยงาม ที่นี่มีน้ำใสๆ ไหม", {180, 100}, 60},
      {"Ok", {300, 300}, 27},
  };
  for (const Case& c : cases) {
    Text& text = build.Label(canvas, "label", c.text, c.box);
    text.SetBestFit(true);
    text.SetBestFitMaxSize(c.max);
    EXPECT_LE(text.fontSizeUsed(), c.max) << c.text;
    const TextBlock& b = text.block();
    // The block must fit the same box that the search was given, so the size reported and the
    // lines kept have to belong together.
    EXPECT_TRUE(TextLayouter::Fits(b, c.box.x, c.box.y)) << c.text << " at " << text.fontSizeUsed();
    const Rect drawn = text.blockRect();
    const Rect rect = text.rectTransform().rect();
    // The small tolerance absorbs rounding from placing the block; it does not allow a visible
    // overhang.
    EXPECT_GE(drawn.x, rect.x - 1e-3f);
    EXPECT_LE(drawn.x + drawn.width, rect.x + rect.width + 1e-3f) << c.text;
    EXPECT_GE(drawn.y, rect.y - 1e-3f);
    UiMesh mesh;
    text.Populate(mesh);
    // The whole text is one picture on one quad, whatever its number of lines.
    EXPECT_EQ(mesh.quadCount(), 1u);
  }
}

TEST_F(TextWidgetTest, AlignmentPlacesTheLinesAndTruncateCutsWhatFallsBelow) {
  Text& text = build.Label(canvas, "label", "un\ndeux\ntrois", {300, 100});
  text.SetFontSize(30);
  text.SetAlignment(TextAnchor::LowerRight);
  Rect r = text.blockRect();
  const Rect rect = text.rectTransform().rect();
  // Lower right means that the right edges and the bottoms of block and rect meet. The block may
  // then rise above the rect, as overflow is still on.
  EXPECT_NEAR(r.x + r.width, rect.x + rect.width, 1e-3f);
  EXPECT_NEAR(r.y, rect.y, 1e-3f);
  EXPECT_EQ(text.block().lines.size(), 3u) << "overflow draws every line";
  text.SetVerticalOverflow(Text::VerticalOverflow::Truncate);
  // Each line takes more than its 30 px size, over 33.3 here, so the third passes 100. Truncation
  // removes it from the block itself and does not merely hide it.
  EXPECT_EQ(text.block().lines.size(), 2u) << "three lines of 30 px do not fit in 100";
  EXPECT_LE(text.block().height(), 100);
}

TEST_F(TextWidgetTest, TheSamePictureServesEveryColour) {
  Text& a = build.Label(canvas, "a", "Ça a été très réussi !", {400, 50});
  Text& b = build.Label(canvas, "b", "Ça a été très réussi !", {400, 50});
  b.SetColor({1, 0, 0, 1});
  // Compares the pointers, not the pixels: equal text, size and settings share one bitmap. The
  // colour therefore cannot be baked into it, or tinting one label would tint the other.
  EXPECT_EQ(a.bitmap().get(), b.bitmap().get());
}

}  // namespace
}  // namespace engine
