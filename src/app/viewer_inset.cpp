/*
 * Works from the screen height alone, so the inset stays square: at 1000 it spans 20 to 340, its
 * frame 14 to 346.
 */
#include "app/viewer_inset.h"

#include "engine/core/engine.h"

namespace app {

void ViewerInset::Layout() {
  if (!inset_ || !frame_) return;
  const float screen = engine().screen().size().y;
  const float m = kMargin * screen, s = kSize * screen, b = kBorder * screen;
  inset_->SetPixelRect({m, m, s, s});
  frame_->SetPixelRect({m - b, m - b, s + 2 * b, s + 2 * b});
}

}  // namespace app
