// Where the 3D part of a frame is drawn: an offscreen target at the render
// scale of the window's size, stretched over the whole window afterwards so
// the UI can be drawn on top at full resolution.
#pragma once

#include <memory>

#include "engine/render/camera_view.h"
#include "engine/render/render_texture.h"

namespace engine {

class FrameTarget {
 public:
  // Binds the scaled target for a window of the given size; scale is
  // clamped to 0.1 .. 1.
  void Begin(int windowWidth, int windowHeight, float scale);
  // A rectangle of window pixels in target pixels.
  Rect ToTarget(Rect window) const;
  // Stretches the target over the window (the default framebuffer), which
  // stays bound for the UI.
  void Present();

  int width() const { return target_ ? target_->width() : 0; }
  int height() const { return target_ ? target_->height() : 0; }

 private:
  std::unique_ptr<RenderTexture> target_;
  int windowWidth_ = 0, windowHeight_ = 0;
  float scaleX_ = 1, scaleY_ = 1;
};

}  // namespace engine
