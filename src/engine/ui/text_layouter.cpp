/*
 * Splits text into paragraphs and fills each line with as many words as the width allows. Every
 * width comes from shaping the candidate as a whole, so a line is measured as it will be drawn.
 * Layout settles the lines first and then one ascent, descent and pitch from the faces they use.
 * BestFitSize runs complete layouts at different sizes and keeps the largest that Fits accepts.
 */
#include "engine/ui/text_layouter.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/core/utf8.h"

namespace engine {

namespace {
// Widths are whole pixels while boxes are scaled floats, so a box of 99.9999 must still take a
// line of 100.
constexpr float kFitSlack = 1e-3f;

// Marks that are drawn on the letter before them and never start a line.
bool IsMark(char32_t c) {
  // Combining diacritics, then Thai vowels above and below the letter, tone marks and other signs.
  return (c >= 0x0300 && c <= 0x036F) || c == 0x0E31 || (c >= 0x0E34 && c <= 0x0E3A) || (c >= 0x0E47 && c <= 0x0E4E);
}

std::u32string_view TrimTrailingSpaces(std::u32string_view s) {
  while (!s.empty() && s.back() == U' ') s.remove_suffix(1);
  return s;
}
}  // namespace

int TextLayouter::FitWidth(std::u32string_view text, int size) {
  int w = 0;
  for (const TextRun& r : shaper_.Shape(TrimTrailingSpaces(text), size)) w += r.width;
  return w;
}

TextLine TextLayouter::MakeLine(std::u32string_view text, int size, bool keepTrailingSpaces) {
  TextLine line;
  const std::u32string_view trimmed = TrimTrailingSpaces(text);
  line.runs = shaper_.Shape(keepTrailingSpaces ? text : trimmed, size);
  for (const TextRun& r : line.runs) line.width += r.width;
  // Measures a second time only when trailing spaces were kept; otherwise both widths are the
  // same.
  line.fitWidth = trimmed.size() == text.size() || !keepTrailingSpaces ? line.width : FitWidth(trimmed, size);
  return line;
}

void TextLayouter::LayoutParagraph(std::u32string_view p, const TextSettings& s, TextBlock& block) {
  const int size = block.fontSize;
  const std::size_t n = p.size();
  if (s.wrapWidth <= 0 || n == 0) {
    block.lines.push_back(MakeLine(p, size, true));
    return;
  }
  // Where a line may end: after a run of spaces, at a Thai word break, at the end.
  std::vector<std::size_t> ends;
  // In "ab  cd" the only break is at 4, before the "c", so the spaces belong to the word before
  // them.
  for (std::size_t i = 1; i < n; ++i)
    if (p[i - 1] == U' ' && p[i] != U' ') ends.push_back(i);
  for (std::size_t i = 0; i < n;) {
    if (!ThaiBreaker::IsThai(p[i])) {
      ++i;
      continue;
    }
    std::size_t j = i;
    while (j < n && ThaiBreaker::IsThai(p[j])) ++j;
    // Breaks are relative to the Thai run: offset 3 in a run starting at 5 is 8 in the paragraph.
    // Where Thai meets another script without a space there is no break.
    for (std::size_t b : thai_.Breaks(p.substr(i, j - i))) ends.push_back(i + b);
    i = j;
  }
  ends.push_back(n);
  // The search below needs ascending ends; n is among them, so there is always an end past start.
  std::sort(ends.begin(), ends.end());
  ends.erase(std::unique(ends.begin(), ends.end()), ends.end());

  std::size_t start = 0;
  while (start < n) {
    std::size_t lastFit = start;
    auto next = std::upper_bound(ends.begin(), ends.end(), start);
    for (auto it = next; it != ends.end(); ++it) {
      // Trailing spaces don't count, so a word fits even if the spaces after it would not.
      if (static_cast<float>(FitWidth(p.substr(start, *it - start), size)) > s.wrapWidth + kFitSlack) break;
      lastFit = *it;
    }
    if (lastFit == n) {
      block.lines.push_back(MakeLine(p.substr(start), size, true));
      return;
    }
    std::size_t end = lastFit;
    if (end == start) {
      // Not even one word fits: break it between clusters, at least one per line.
      block.brokeWord = true;
      const std::size_t wordEnd = *next;
      // The first letter and its marks are taken even when too wide, so that each pass moves
      // forward and the loop ends.
      end = start + 1;
      while (end < wordEnd && IsMark(p[end])) ++end;
      for (std::size_t e = end + 1; e <= wordEnd; ++e) {
        // Cutting here would part a mark from its letter.
        if (e < n && IsMark(p[e])) continue;
        if (static_cast<float>(FitWidth(p.substr(start, e - start), size)) > s.wrapWidth + kFitSlack) break;
        // With letters 12 wide and a width of 30, the pieces measure 24 and then 36, so two
        // letters stay on the line.
        end = e;
      }
    }
    block.lines.push_back(MakeLine(p.substr(start, end - start), size, false));
    // Spaces at the wrap are skipped, and if nothing else follows no empty line is added.
    start = end;
    while (start < n && p[start] == U' ') ++start;
  }
}

TextBlock TextLayouter::Layout(std::string_view utf8, const TextSettings& settings) {
  TextBlock block;
  block.fontSize = std::clamp(settings.fontSize, 1, FontSet::kMaxSize);
  FontSet& fonts = shaper_.fonts();
  if (!fonts.Resolve(FontFace::Latin)) {
    block.drawable = false;
    if (!utf8.empty()) Log::Error("text: no font to draw \"", utf8, "\"");
    return block;
  }
  const std::u32string text = Utf8::Decode(utf8);
  std::size_t begin = 0;
  // The bound is inclusive so that empty text gives one line and "a\n" gives two, the second
  // empty.
  while (begin <= text.size()) {
    std::size_t end = text.find(U'\n', begin);
    if (end == std::u32string::npos) end = text.size();
    std::u32string_view paragraph(text.data() + begin, end - begin);
    // Drops the carriage return of a "\r\n" ending.
    if (!paragraph.empty() && paragraph.back() == U'\r') paragraph.remove_suffix(1);
    LayoutParagraph(paragraph, settings, block);
    begin = end + 1;
  }
  // One line height for the whole text, from the faces it uses.
  bool used[2] = {false, false};
  for (const TextLine& l : block.lines)
    for (const TextRun& r : l.runs) used[*fonts.Resolve(r.face) == FontFace::Thai ? 1 : 0] = true;
  // Text without characters has no runs, yet its line still needs a height.
  if (!used[0] && !used[1]) used[*fonts.Resolve(FontFace::Latin) == FontFace::Thai ? 1 : 0] = true;
  int lineSkip = 0;
  for (FontFace face : {FontFace::Latin, FontFace::Thai}) {
    if (!used[face == FontFace::Thai ? 1 : 0]) continue;
    const FontMetrics m = fonts.Metrics(face, block.fontSize);
    block.ascent = std::max(block.ascent, m.ascent);
    block.descent = std::max(block.descent, m.descent);
    lineSkip = std::max(lineSkip, m.lineSkip);
  }
  // Line spacing scales only the distance between baselines, so a single line keeps its height.
  block.pitch = static_cast<float>(lineSkip) * settings.lineSpacing;
  return block;
}

bool TextLayouter::Fits(const TextBlock& block, float width, float height) {
  // A word cut in two does not fit: best fit shrinks it onto one line instead.
  return !block.brokeWord && static_cast<float>(block.fitWidth()) <= width + kFitSlack &&
         block.height() <= height + kFitSlack;
}

int TextLayouter::BestFitSize(std::string_view utf8, const TextSettings& settings, float boxWidth, float boxHeight,
                              int minSize, int maxSize) {
  maxSize = std::clamp(maxSize, 1, FontSet::kMaxSize);
  // A minimum above the maximum is lowered to it, so the range is never empty.
  minSize = std::clamp(minSize, 1, maxSize);
  int best = minSize;
  // Without a font Layout returns an empty block, which would pass Fits at every size.
  if (!shaper_.fonts().Resolve(FontFace::Latin)) return best;
  int lo = minSize, hi = maxSize;
  TextSettings s = settings;
  // A binary search, which takes it that sizes below a fitting one fit too. From 10 to 40 with 17
  // the largest that fits, it tries 25, 17, 21, 19 and 18 and returns 17.
  while (lo <= hi) {
    const int mid = lo + (hi - lo) / 2;
    s.fontSize = mid;
    if (Fits(Layout(utf8, s), boxWidth, boxHeight)) {
      best = mid;
      lo = mid + 1;
    } else {
      hi = mid - 1;
    }
  }
  return best;
}

}  // namespace engine
