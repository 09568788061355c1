/*
 * Turns the component's settings and its object's current pose into a CameraView, which does the
 * projection work.
 */
#include "engine/render/camera.h"

#include "engine/core/engine.h"
#include "engine/render/renderer.h"

namespace engine {

Rect Camera::pixelRect() const {
  // A set rectangle wins over the target texture, and that over the screen; the last two are read
  // afresh, so they follow a resize.
  if (rectSet_) return rect_;
  if (targetTexture)
    return {0, 0, static_cast<float>(targetTexture->width()), static_cast<float>(targetTexture->height())};
  const Vec2 screen = engine().screen().size();
  return {0, 0, screen.x, screen.y};
}

void Camera::SetPixelRect(Rect rect) {
  rect_ = rect;
  rectSet_ = true;
}

CameraView Camera::View() const {
  CameraView v;
  v.position = transform().position();
  v.rotation = transform().rotation();
  v.orthographic = orthographic;
  v.fieldOfView = fieldOfView;
  v.orthographicSize = orthographicSize;
  v.nearClip = nearClipPlane;
  v.farClip = farClipPlane;
  v.viewport = pixelRect();
  return v;
}

}  // namespace engine
