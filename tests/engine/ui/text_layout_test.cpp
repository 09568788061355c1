/*
 * Checks the text path without widgets: UTF-8 decoding, font choice, line breaking, best-fit
 * sizing and the drawn bitmap. A layouter turns a string and its settings into a block of lines,
 * each made of runs with one font face, and a rasterizer turns that block into an image. Real
 * fonts and the Thai dictionary are used, so expectations are mostly relations, such as a line
 * fitting the wrap width, rather than fixed pixel counts. The error tests capture the log to check
 * that a failure is reported as well as survived.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/font_set.h"
#include "engine/ui/text_layouter.h"
#include "engine/ui/text_rasterizer.h"
#include "engine/ui/text_shaper.h"
#include "engine/ui/thai_breaker.h"
#include "engine/core/utf8.h"
#include "support/log_capture.h"

namespace engine {
namespace {

using testing_support::LogCapture;

// Joins the runs back into the line's text, so a test can compare text without caring where the
// face changes. A line without runs gives an empty string.
std::string LineText(const TextLine& line) {
  std::string s;
  for (const TextRun& r : line.runs) s += r.utf8;
  return s;
}

// The members are declared in the order they depend on each other: the shaper takes the fonts, and
// the layouter and rasterizer take the shaper. Moving one above what it takes would hand over an
// object not yet constructed.
class TextLayoutTest : public ::testing::Test {
 protected:
  FontSet fonts;
  ThaiBreaker thai;
  TextShaper shaper{fonts};
  TextLayouter layouter{shaper, thai};
  TextRasterizer rasterizer{shaper};

  // A wrap width of 0 turns wrapping off, so this is the natural width of the text.
  int Width(const std::string& s, int size = 24) {
    return layouter.Layout(s, {size, 1, 0}).width();
  }
};

TEST_F(TextLayoutTest, SpacesAreKeptAsTypedAndNewlinesBreak) {
  EXPECT_GT(Width(" a"), Width("a"));
  EXPECT_GT(Width("a "), Width("a"));
  EXPECT_GT(Width("a  b"), Width("a b"));
  TextBlock b = layouter.Layout("un\n\ndeux", {24, 1, 0});
  // Two newlines in a row keep an empty line between them. The assert stops the test before it
  // would index lines that are not there.
  ASSERT_EQ(b.lines.size(), 3u);
  EXPECT_EQ(LineText(b.lines[0]), "un");
  EXPECT_EQ(LineText(b.lines[1]), "");
  EXPECT_EQ(LineText(b.lines[2]), "deux");
}

TEST_F(TextLayoutTest, LatinWrapsAtSpacesWithinTheWidth) {
  const std::string text = "Ça a été très réussi ! ¿Qué tal, señor?";
  // Leaves 2 pixels over the first four words, so the first line must hold exactly those and the
  // next word must wrap.
  const float wrap = static_cast<float>(Width("Ça a été très")) + 2;
  TextBlock b = layouter.Layout(text, {24, 1, wrap});
  ASSERT_GT(b.lines.size(), 1u);
  std::string joined;
  for (const TextLine& l : b.lines) {
    EXPECT_LE(l.fitWidth, wrap);
    EXPECT_NE(LineText(l).front(), ' ');
    // The space at a wrap belongs to neither line, so one is put back per break. Equality with the
    // text then proves that nothing else was lost or doubled.
    if (!joined.empty()) joined += ' ';
    joined += LineText(l);
  }
  EXPECT_EQ(joined, text);
  EXPECT_EQ(LineText(b.lines[0]), "Ça a été très");
}

TEST_F(TextLayoutTest, ThaiBreaksBetweenWordsNeverInsideThem) {
  // Break offsets count code points, not bytes, so line lengths are measured on decoded text as
  // well.
  const std::u32string text = Utf8::Decode("ภาษาไทยเป็นภาษาที่สวยงามมากและที่นี่มีน้ำใสๆ");
  std::vector<std::size_t> words = thai.Breaks(text);
  // Without enough word breaks the checks below would say nothing about the dictionary.
  ASSERT_GT(words.size(), 4u) << "the Thai dictionary is needed";
  for (float wrap : {90.0f, 140.0f, 220.0f}) {
    TextBlock b = layouter.Layout(Utf8::Encode(text), {24, 1, wrap});
    ASSERT_GT(b.lines.size(), 1u) << wrap;
    std::size_t offset = 0;
    // The last line is left out because it ends where the text ends, which need not be listed as a
    // break.
    for (std::size_t i = 0; i + 1 < b.lines.size(); ++i) {
      // This text has no spaces to drop at a wrap, so the running sum of line lengths is the
      // position in the whole text.
      offset += Utf8::Decode(LineText(b.lines[i])).size();
      EXPECT_NE(std::find(words.begin(), words.end(), offset), words.end())
          << "line " << i << " ends inside a word at " << offset << " (wrap " << wrap << ")";
      EXPECT_LE(b.lines[i].fitWidth, wrap);
    }
    offset += Utf8::Decode(LineText(b.lines.back())).size();
    EXPECT_EQ(offset, text.size());
  }
}

TEST_F(TextLayoutTest, AWordWiderThanTheLineBreaksBetweenClustersKeepingMarks) {
  TextBlock b = layouter.Layout("น้ำน้ำน้ำน้ำน้ำ", {24, 1, 40});
  ASSERT_GT(b.lines.size(), 1u);
  for (const TextLine& l : b.lines) {
    // The two code points are Thai marks drawn above a consonant. The second is part of what the
    // vowel ำ decomposes into, so it could surface if a cluster were split.
    const char32_t first = Utf8::Decode(LineText(l)).front();
    EXPECT_FALSE(first == 0x0E49 || first == 0x0E4D) << "a line starts with a mark";
  }
}

TEST_F(TextLayoutTest, MixedTextTakesTheFaceOfEachScript) {
  TextBlock b = layouter.Layout("Hello ไทย ok", {24, 1, 0});
  ASSERT_EQ(b.lines.size(), 1u);
  const auto& runs = b.lines[0].runs;
  ASSERT_EQ(runs.size(), 3u);
  EXPECT_EQ(runs[0].face, FontFace::Latin);
  EXPECT_EQ(runs[0].utf8, "Hello ");
  EXPECT_EQ(runs[1].face, FontFace::Thai);
  // Spaces belong to no script, so the one after the Thai word does not start a Latin run, and
  // three runs remain.
  EXPECT_EQ(runs[1].utf8, "ไทย ") << "a space stays with the run it follows";
  EXPECT_EQ(runs[2].face, FontFace::Latin);
  // Exact equality: no gap or rounding is added where faces meet.
  EXPECT_EQ(b.lines[0].width, runs[0].width + runs[1].width + runs[2].width);
}

TEST_F(TextLayoutTest, DrawnPictureMatchesTheMeasuredLines) {
  for (const char* text : {"English text", "ที่นี่มีน้ำใสๆ ไหม", "Ça a été ¿Mañana? ไทย"}) {
    for (int size : {11, 24, 40}) {
      TextBlock b = layouter.Layout(text, {size, 1, 0});
      TextBitmap bm = rasterizer.Draw(b, HorizontalAlign::Left);
      ASSERT_FALSE(bm.image.Empty());
      EXPECT_EQ(bm.image.width, b.width()) << text << " " << size;
      // Only the rows from top downwards are compared with the height of the lines; rows above
      // that are extra.
      EXPECT_GE(bm.image.height - bm.top, static_cast<int>(b.height())) << text << " " << size;
      int ink = 0;
      // Pixels are four bytes with alpha last, so starting at 3 and stepping by 4 counts the
      // pixels that have any coverage.
      for (std::size_t k = 3; k < bm.image.rgba.size(); k += 4) ink += bm.image.rgba[k] > 0;
      EXPECT_GT(ink, 0);
    }
  }
}

TEST_F(TextLayoutTest, BestFitStaysInTheBoxAndUnderItsMaximum) {
  struct Case {
    const char* text;
    float w, h;
    int max;
  };
  const Case cases[] = {
      {"Ok", 300, 60, 40},
      {"Ça a été très réussi !", 150, 30, 48},
      {"ที่นี่มีน้ำใสๆ ไหม ภาษาไทยเป็นภาษาที่สวยงาม", 200, 80, 60},
      {"Votre surnom\nYour surname\n¿Su apodo?", 120, 90, 50},
      {"A very long sentence that must shrink a lot to fit inside a small label", 100, 20, 40},
      // One word in a box tall enough for two lines shrinks onto one.
      {"Français", 70, 60, 40},
  };
  for (const Case& c : cases) {
    // The size is left at 0 because the search supplies its own, between 1 and the maximum.
    TextSettings s{0, 1, c.w};
    const int size = layouter.BestFitSize(c.text, s, c.w, c.h, 1, c.max);
    EXPECT_LE(size, c.max) << c.text;
    EXPECT_GE(size, 1) << c.text;
    TextBlock b = layouter.Layout(c.text, {size, 1, c.w});
    EXPECT_TRUE(TextLayouter::Fits(b, c.w, c.h)) << c.text << " at " << size;
    // Breaking a word in two could make a larger size fit the box, so fitting alone is not enough.
    EXPECT_FALSE(b.brokeWord) << c.text << " at " << size;
    // Below the maximum, one size up must fail, which shows the result is the largest that fits
    // and not just one that does. At the maximum there is no such check, as the limit may be what
    // stopped it.
    if (size < c.max) {
      EXPECT_FALSE(TextLayouter::Fits(layouter.Layout(c.text, {size + 1, 1, c.w}), c.w, c.h)) << c.text;
    }
    // What is drawn is no wider than what was measured to fit.
    EXPECT_LE(rasterizer.Draw(b, HorizontalAlign::Center).image.width, static_cast<int>(c.w)) << c.text;
  }
  // The maximum holds even when the box could take more.
  EXPECT_EQ(layouter.BestFitSize("Ok", {0, 1, 1000}, 1000, 1000, 1, 30), 30);
  // Without wrapping the one line must fit the width by itself.
  const int oneLine = layouter.BestFitSize(cases[4].text, {0, 1, 0}, 400, 400, 1, 40);
  // With wrapping off the text cannot fold to fit 400, so the size itself has to come down.
  EXPECT_LE(layouter.Layout(cases[4].text, {oneLine, 1, 0}).width(), 400);
  EXPECT_EQ(layouter.Layout(cases[4].text, {oneLine, 1, 0}).lines.size(), 1u);
}

TEST(TextFonts, AMissingFaceFallsBackToTheOtherWithAnError) {
  // Capturing starts before the fonts are built, because the error is logged while they load.
  LogCapture log;
  FontSet fonts("/nonexistent/NoSuchFont.ttf", FontSet::kThaiPath);
  EXPECT_TRUE(log.HasLevel(LogLevel::Error));
  EXPECT_TRUE(log.Contains("NoSuchFont.ttf"));
  // Latin requests are answered with the Thai face, so layout and drawing carry on with the one
  // font that loaded.
  EXPECT_EQ(fonts.Resolve(FontFace::Latin), FontFace::Thai);
  ThaiBreaker thai;
  TextShaper shaper(fonts);
  TextLayouter layouter(shaper, thai);
  TextRasterizer rasterizer(shaper);
  TextBlock b = layouter.Layout("ไทย and Latin", {20, 1, 0});
  EXPECT_TRUE(b.drawable);
  EXPECT_FALSE(rasterizer.Draw(b, HorizontalAlign::Left).image.Empty());
}

TEST(TextFonts, NoFontAtAllDrawsNothingAndSaysSo) {
  LogCapture log;
  FontSet fonts("/nonexistent/a.ttf", "/nonexistent/b.ttf");
  ThaiBreaker thai;
  TextShaper shaper(fonts);
  TextLayouter layouter(shaper, thai);
  TextRasterizer rasterizer(shaper);
  // Drops the errors from loading, so the message checked below must come from the layout.
  log.Clear();
  TextBlock b = layouter.Layout("Bonjour", {20, 1, 100});
  EXPECT_FALSE(b.drawable);
  EXPECT_TRUE(log.Contains("no font to draw"));
  EXPECT_TRUE(rasterizer.Draw(b, HorizontalAlign::Left).image.Empty());
  // With nothing to measure, the search returns its minimum instead of failing.
  EXPECT_EQ(layouter.BestFitSize("Bonjour", {}, 100, 20, 1, 30), 1);
}

TEST_F(TextLayoutTest, ATextTooLargeForATextureIsNotDrawnAndSaysSo) {
  LogCapture log;
  TextBlock b = layouter.Layout(std::string(40, 'W'), {FontSet::kMaxSize, 1, 0});
  // The case means something only if the line really exceeds the limit. The result is then an
  // empty image, not a cropped one.
  ASSERT_GT(b.width(), TextRasterizer::kMaxSide);
  EXPECT_TRUE(rasterizer.Draw(b, HorizontalAlign::Left).image.Empty());
  EXPECT_TRUE(log.Contains("too large to draw"));
}

TEST(TextUtf8, MalformedBytesBecomeReplacementCharacters) {
  EXPECT_EQ(Utf8::Decode("a\xC3"), std::u32string(U"a\uFFFD"));
  // The literal is split in two because b is a hex digit and would otherwise be read as part of
  // the escape.
  EXPECT_EQ(Utf8::Decode("\xFF" "b"), std::u32string(U"\uFFFDb"));
  // The three bytes together give a single replacement character, not one per byte.
  EXPECT_EQ(Utf8::Decode("\xE0\x80\x80"), std::u32string(U"\uFFFD")) << "overlong form";
  EXPECT_EQ(Utf8::Encode(Utf8::Decode("ñ ที่ ¿")), "ñ ที่ ¿");
}

}  // namespace
}  // namespace engine
