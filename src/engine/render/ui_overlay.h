// What the UI toolkit implements to draw after the 3D, over the whole window.
#pragma once

namespace engine {

class FrameFingerprint;

class UiOverlay {
 public:
  virtual ~UiOverlay() = default;
  // The window's framebuffer is bound, `width` x `height` pixels.
  virtual void DrawOverlay(int width, int height) = 0;
  // Adds what DrawOverlay would draw to `f`; false when the overlay cannot
  // tell, so that it is drawn every frame.
  virtual bool Fingerprint(int /*width*/, int /*height*/, FrameFingerprint& /*f*/) { return false; }
};

}  // namespace engine
