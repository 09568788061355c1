#include "engine/input/input_script.h"

namespace engine {

void InputScript::Hold(const InputFrame& frame, int count) {
  for (int i = 0; i < count; ++i) frames_.push_back(frame);
}

InputFrame InputScript::Next() {
  if (!frames_.empty()) {
    last_ = std::move(frames_.front());
    frames_.pop_front();
  }
  InputFrame frame = last_;
  // What happens once per frame does not repeat when a frame is held.
  last_.wheel = {};
  last_.text.clear();
  return frame;
}

}  // namespace engine
