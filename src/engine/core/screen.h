// The screen's size in pixels, the one answer for the UI, the cameras, the
// input and the game. The renderer keeps it equal to its window; without a
// renderer it stays at what it was set to (1280 x 720 at first).
#pragma once

#include <cstdint>

#include "engine/core/vec.h"

namespace engine {

class Screen {
 public:
  Vec2 size() const { return size_; }
  void SetSize(Vec2 size) {
    if (size == size_) return;
    size_ = size;
    ++changes_;
  }
  // Counts size changes: a layout computed before one is computed again.
  std::uint64_t changes() const { return changes_; }

 private:
  Vec2 size_{1280, 720};
  std::uint64_t changes_ = 0;
};

}  // namespace engine
