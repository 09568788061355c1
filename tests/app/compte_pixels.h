// Counts the pixels of a screen rect (from the bottom-left, as the UI
// places things) that pass a test.
#pragma once

#include "engine/core/image.h"
#include "engine/core/rect.h"

namespace app {

template <typename Test>
int Compte(const engine::Image& img, const engine::Rect& r, Test test) {
  int n = 0;
  for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); ++y)
    for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x)
      n += test(img.GetPixel(x, img.height - 1 - y)) ? 1 : 0;
  return n;
}

}  // namespace app
