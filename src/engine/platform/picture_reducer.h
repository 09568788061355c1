// A picture reduced as its rows come, top to bottom, so the whole source
// never needs to be in memory: its long side brought down to longSide,
// proportions kept, each pixel the average of the ones it covers. A picture
// already small enough is kept as it is.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/image.h"

namespace engine {

class PictureReducer {
 public:
  PictureReducer(int width, int height, int longSide);

  // The next source row: `width` RGBA pixels. Rows past the last are ignored.
  void AddRow(const std::uint8_t* rgba);
  // The reduced picture; rows never given are transparent black.
  Image Take() { return std::move(out_); }

 private:
  int height_;
  bool copy_ = false;  // small enough already
  int sourceRow_ = 0;
  int row_ = 0;
  int rowEnd_ = 0;                   // the source row after the current output row's last
  std::vector<int> columnStart_;     // output column x covers source [start[x], start[x + 1])
  std::vector<std::uint64_t> sums_;  // RGBA sums of the current output row
  Image out_;
};

}  // namespace engine
