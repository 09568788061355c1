// The geometry of one camera: its pose in the left-handed world frame, its
// projection and its pixel viewport, with the conversions between screen
// points, rays and world points. GL's right-handed view space appears only
// in ViewMatrix(): the camera looks along +z of its pose and +x shows on the
// right.
#pragma once

#include "engine/core/mat4.h"
#include "engine/core/quat.h"
#include "engine/core/ray.h"
#include "engine/core/rect.h"

namespace engine {

struct CameraView {
  Vec3 position;
  Quat rotation;
  bool orthographic = false;
  float fieldOfView = 60;   // vertical, degrees
  float orthographicSize = 5;  // half the viewport's height in world units
  float nearClip = 0.1f;
  float farClip = 1000;
  Rect viewport;  // pixels from the bottom-left corner of the screen (or of the target texture)

  float Aspect() const;
  Mat4 ViewMatrix() const;
  Mat4 ProjectionMatrix() const;
  Mat4 ViewProjection() const { return ProjectionMatrix() * ViewMatrix(); }

  // Ray from the camera through a screen point in pixels (z ignored).
  Ray ScreenPointToRay(Vec2 screen) const;
  // The world point under screen point (x, y) at distance z in front of the
  // camera (along its forward axis).
  Vec3 ScreenToWorldPoint(Vec3 screen) const;
  // Screen pixels (x, y) and the distance in front of the camera (z).
  Vec3 WorldToScreenPoint(Vec3 world) const;
};

}  // namespace engine
