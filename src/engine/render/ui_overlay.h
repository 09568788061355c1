// What the UI toolkit implements to draw after the 3D, over the whole window.
#pragma once

namespace engine {

class UiOverlay {
 public:
  virtual ~UiOverlay() = default;
  // The window's framebuffer is bound, `width` x `height` pixels.
  virtual void DrawOverlay(int width, int height) = 0;
};

}  // namespace engine
