// Reads pixels of the bound framebuffer into an engine::Image.
#pragma once

#include "engine/core/image.h"

namespace engine {

class FrameCapture {
 public:
  // The rectangle (x, y from the bottom-left, width, height) of the bound
  // read framebuffer; the image's row 0 is the rectangle's top row.
  static Image Read(int x, int y, int width, int height);
};

}  // namespace engine
