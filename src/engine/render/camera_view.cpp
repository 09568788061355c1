/*
 * Converts between world, view and screen space for one camera. The methods share two helpers: one
 * gives the half size of the view, the other maps pixels to -1..1 across the viewport. Their
 * product is a point in camera space, which the pose then carries into the world; the way back
 * undoes these steps.
 */
#include "engine/render/camera_view.h"

#include <cmath>

#include "engine/core/mathf.h"

namespace engine {
namespace {

struct Frustum {
  float halfWidth, halfHeight;  // at distance 1 (perspective) or absolute (orthographic)
};

Frustum Extent(const CameraView& c) {
  // A vertical field of view of 60 degrees gives tan(30°), about 0.577, per unit of distance.
  float hh = c.orthographic ? c.orthographicSize : std::tan(c.fieldOfView * 0.5f * kDeg2Rad);
  return {hh * c.Aspect(), hh};
}

Vec2 ToNdc(const CameraView& c, Vec2 screen) {
  // An empty viewport counts as one pixel wide or high, to avoid dividing by zero.
  float w = c.viewport.width > 0 ? c.viewport.width : 1, h = c.viewport.height > 0 ? c.viewport.height : 1;
  return {(screen.x - c.viewport.x) / w * 2 - 1, (screen.y - c.viewport.y) / h * 2 - 1};
}

}  // namespace

float CameraView::Aspect() const {
  return viewport.width > 0 && viewport.height > 0 ? viewport.width / viewport.height : 1.0f;
}

Mat4 CameraView::ViewMatrix() const {
  // World to camera (left-handed, looking along +z), then z flipped for GL.
  Mat4 worldToCamera = Mat4::Rotation(rotation.Inverse()) * Mat4::Translation(-position);
  return Mat4::Scale({1, 1, -1}) * worldToCamera;
}

Mat4 CameraView::ProjectionMatrix() const {
  Mat4 p;
  float n = nearClip, f = farClip;
  Frustum e = Extent(*this);
  if (orthographic) {
    p.m[0][0] = 1 / e.halfWidth;
    p.m[1][1] = 1 / e.halfHeight;
    p.m[2][2] = -2 / (f - n);
    p.m[3][2] = -(f + n) / (f - n);
  } else {
    p.m[0][0] = 1 / e.halfWidth;
    p.m[1][1] = 1 / e.halfHeight;
    p.m[2][2] = (f + n) / (n - f);
    // Puts -z, the distance in front of the camera, into w. Depth then runs from -1 at nearClip to
    // 1 at farClip after the divide.
    p.m[2][3] = -1;
    p.m[3][2] = 2 * f * n / (n - f);
    p.m[3][3] = 0;
  }
  return p;
}

Ray CameraView::ScreenPointToRay(Vec2 screen) const {
  Vec2 ndc = ToNdc(*this, screen);
  Frustum e = Extent(*this);
  if (orthographic) {
    Vec3 local{ndc.x * e.halfWidth, ndc.y * e.halfHeight, nearClip};
    return {position + rotation * local, rotation * Vec3::Forward()};
  }
  Vec3 local{ndc.x * e.halfWidth, ndc.y * e.halfHeight, 1};
  // The ray starts on the near plane, not at the camera, so nothing nearer is hit.
  return {position + rotation * (local * nearClip), (rotation * local).Normalized()};
}

Vec3 CameraView::ScreenToWorldPoint(Vec3 screen) const {
  Vec2 ndc = ToNdc(*this, {screen.x, screen.y});
  Frustum e = Extent(*this);
  float scale = orthographic ? 1 : screen.z;
  return position + rotation * Vec3{ndc.x * e.halfWidth * scale, ndc.y * e.halfHeight * scale, screen.z};
}

Vec3 CameraView::WorldToScreenPoint(Vec3 world) const {
  Vec3 local = rotation.Inverse() * (world - position);
  Frustum e = Extent(*this);
  float scale = orthographic ? 1 : local.z;
  // A point level with the camera has no projection; the tiny distance avoids a division by zero.
  // Behind the camera z is negative and x and y come out mirrored, so callers must look at z
  // first.
  if (scale == 0) scale = 1e-6f;
  float nx = local.x / (e.halfWidth * scale), ny = local.y / (e.halfHeight * scale);
  return {viewport.x + (nx + 1) * 0.5f * viewport.width, viewport.y + (ny + 1) * 0.5f * viewport.height, local.z};
}

}  // namespace engine
