/*
 * Begin sizes and binds the offscreen target and records the window size and the ratios that
 * ToTarget and Present rely on, so it comes first in a frame. Present then stretches the result
 * over the window.
 */
#include "engine/render/frame_target.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>

namespace engine {

void FrameTarget::Begin(int windowWidth, int windowHeight, float scale) {
  scale = std::clamp(scale, 0.1f, 1.0f);
  windowWidth_ = std::max(windowWidth, 1);
  windowHeight_ = std::max(windowHeight, 1);
  int w = std::max(1, static_cast<int>(std::lround(windowWidth_ * scale)));
  int h = std::max(1, static_cast<int>(std::lround(windowHeight_ * scale)));
  if (!target_) target_ = std::make_unique<RenderTexture>(w, h);
  target_->Resize(w, h);
  // Taken from the rounded size, not from scale: a 101-pixel window at 0.5 gets a 51-pixel target,
  // and a full-width rectangle must map to all 51.
  scaleX_ = static_cast<float>(w) / static_cast<float>(windowWidth_);
  scaleY_ = static_cast<float>(h) / static_cast<float>(windowHeight_);
  target_->Bind();
}

Rect FrameTarget::ToTarget(Rect window) const {
  // Whole pixels, so that neighbouring viewports meet without a gap.
  float x0 = std::round(window.x * scaleX_), y0 = std::round(window.y * scaleY_);
  // Edges are rounded, not widths: at half scale, 0..5 and 5..10 share edge 3 and become 3 and 2
  // wide.
  float x1 = std::round((window.x + window.width) * scaleX_), y1 = std::round((window.y + window.height) * scaleY_);
  return {x0, y0, x1 - x0, y1 - y0};
}

void FrameTarget::Present() {
  if (!target_) return;
  target_->Bind();  // read from the target
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  // The scissor test also clips blits, so a leftover rectangle would cut the picture.
  glDisable(GL_SCISSOR_TEST);
  glBlitFramebuffer(0, 0, target_->width(), target_->height(), 0, 0, windowWidth_, windowHeight_, GL_COLOR_BUFFER_BIT,
                    GL_LINEAR);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, windowWidth_, windowHeight_);
}

}  // namespace engine
