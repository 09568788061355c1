/*
 * Shrinks a picture by averaging blocks of source pixels while its rows stream in. The constructor
 * fixes the output size and the column spans; AddRow then adds each source row to sums_ and, when
 * the current output row's span is complete, writes the averages and starts the next. A picture
 * that needs no reduction skips the sums and is copied row by row.
 */
#include "engine/platform/picture_reducer.h"

#include <algorithm>
#include <cstring>

namespace engine {

namespace {

// A 4000x3000 picture brought to 1024 gets 3000 * 1024 / 4000 = 768 for its short side. A very
// thin one would round down to 0, so at least 1 is kept.
int Reduced(int side, int longSide, int longest) {
  return std::max(1, static_cast<int>(static_cast<long long>(side) * longSide / longest));
}

// Where output index i's span starts. Since the output is never larger than
// the source, the spans of consecutive indices meet and cover every source row
// and column once.
int SpanStart(int i, int source, int dest) { return static_cast<int>(static_cast<long long>(i) * source / dest); }

}  // namespace

PictureReducer::PictureReducer(int width, int height, int longSide) : height_(height) {
  const int longest = std::max(width, height);
  // A longSide of 0 or less means no limit, and the picture is copied.
  const bool reduce = longSide > 0 && longest > longSide && width > 0 && height > 0;
  const int w = reduce ? Reduced(width, longSide, longest) : width;
  const int h = reduce ? Reduced(height, longSide, longest) : height;
  copy_ = !reduce;
  out_ = Image(w, h);
  // One entry more than there are columns, so the last column has an end too: 5 source columns
  // into 2 give 0, 2, 5, spans of 2 and 3 pixels.
  columnStart_.resize(static_cast<std::size_t>(w) + 1);
  for (int x = 0; x <= w; ++x) columnStart_[static_cast<std::size_t>(x)] = SpanStart(x, width, w);
  sums_.assign(static_cast<std::size_t>(w) * 4, 0);
  rowEnd_ = h > 0 ? SpanStart(1, height, h) : 0;
}

void PictureReducer::AddRow(const std::uint8_t* rgba) {
  if (sourceRow_ >= height_ || row_ >= out_.height) return;
  const int w = out_.width;
  if (copy_) {
    std::memcpy(out_.Pixel(0, sourceRow_++), rgba, static_cast<std::size_t>(w) * 4);
    return;
  }
  for (int x = 0; x < w; ++x) {
    std::uint64_t* s = &sums_[static_cast<std::size_t>(x) * 4];
    const int x1 = columnStart_[static_cast<std::size_t>(x) + 1];
    for (int sx = columnStart_[static_cast<std::size_t>(x)]; sx < x1; ++sx)
      for (int c = 0; c < 4; ++c) s[c] += rgba[sx * 4 + c];
  }
  if (++sourceRow_ < rowEnd_) return;
  const std::uint64_t rows = static_cast<std::uint64_t>(rowEnd_ - SpanStart(row_, height_, out_.height));
  std::uint8_t* p = out_.Pixel(0, row_);
  for (int x = 0; x < w; ++x, p += 4) {
    const std::size_t i = static_cast<std::size_t>(x);
    // Spans can differ by one in size, so the pixel count is worked out for each output pixel.
    const std::uint64_t count = rows * static_cast<std::uint64_t>(columnStart_[i + 1] - columnStart_[i]);
    const std::uint64_t* s = &sums_[static_cast<std::size_t>(x) * 4];
    // Adding half the count rounds to nearest: a sum of 5 over 2 pixels gives (5 + 1) / 2 = 3. The
    // result cannot pass 255.
    for (int c = 0; c < 4; ++c) p[c] = static_cast<std::uint8_t>((s[c] + count / 2) / count);
  }
  std::fill(sums_.begin(), sums_.end(), 0);
  ++row_;
  rowEnd_ = SpanStart(row_ + 1, height_, out_.height);
}

}  // namespace engine
