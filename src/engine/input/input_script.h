// Input frames played back one per frame, for tests and demonstrations.
// When the script runs dry the last frame holds (fingers stay down, keys
// stay held) until more frames are queued.
#pragma once

#include <deque>

#include "engine/input/input_frame.h"

namespace engine {

class InputScript {
 public:
  void Push(InputFrame frame) { frames_.push_back(std::move(frame)); }
  // The same frame `count` times.
  void Hold(const InputFrame& frame, int count);
  bool empty() const { return frames_.empty(); }
  // The next frame, or the last one again when none is queued.
  InputFrame Next();

 private:
  std::deque<InputFrame> frames_;
  InputFrame last_;
};

}  // namespace engine
