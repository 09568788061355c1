// A camera on a scene object: it looks along the object's forward axis (+z)
// and draws the layers of its culling mask into its pixel rectangle of the
// screen (from the bottom-left corner), or into a render texture. Cameras
// draw in order of depth, lowest first.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/component.h"
#include "engine/render/camera_view.h"
#include "engine/render/render_texture.h"
#include "engine/render/view_setup.h"

namespace engine {

class Camera : public Component {
 public:
  bool orthographic = false;
  float fieldOfView = 60;      // vertical, degrees
  float orthographicSize = 5;  // half the view's height in world units
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
  float depth = 0;
  ClearMode clearFlags = ClearMode::Sky;
  Color backgroundColor{0.19f, 0.3f, 0.47f, 1};
  std::uint32_t cullingMask = 0xFFFFFFFFu;
  std::shared_ptr<RenderTexture> targetTexture;

  // The whole screen (or target texture) until a rectangle is set.
  Rect pixelRect() const;
  void SetPixelRect(Rect rect);
  void ResetPixelRect() { rectSet_ = false; }
  float aspect() const { return View().Aspect(); }

  // The camera's geometry at its object's current pose.
  CameraView View() const;
  Ray ScreenPointToRay(Vec3 screen) const { return View().ScreenPointToRay({screen.x, screen.y}); }
  // z is the distance in front of the camera.
  Vec3 ScreenToWorldPoint(Vec3 screen) const { return View().ScreenToWorldPoint(screen); }
  Vec3 WorldToScreenPoint(Vec3 world) const { return View().WorldToScreenPoint(world); }

 private:
  Rect rect_;
  bool rectSet_ = false;
};

}  // namespace engine
