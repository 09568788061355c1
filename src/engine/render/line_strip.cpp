/*
 * Rebuilds one reused mesh for each view, with two vertices per point and two triangles per
 * segment. The returned reference is to that mesh, so the next call overwrites what an earlier one
 * gave.
 */
#include "engine/render/line_strip.h"

namespace engine {

Mesh& LineStrip::MeshFor(const CameraView& view) {
  mesh_.Clear();
  const std::size_t n = points.size();
  if (n < 2) return mesh_;
  std::vector<float> along(n, 0);
  for (std::size_t i = 1; i < n; ++i) along[i] = along[i - 1] + Vec3::Distance(points[i], points[i - 1]);
  const float total = along.back();
  const Vec3 forward = view.rotation * Vec3::Forward();
  for (std::size_t i = 0; i < n; ++i) {
    // When all points coincide the length is 0, so the index gives the fraction instead: three
    // points get 0, 0.5 and 1.
    float f = total > 0 ? along[i] / total : static_cast<float>(i) / static_cast<float>(n - 1);
    Vec3 tangent = (points[std::min(i + 1, n - 1)] - points[i > 0 ? i - 1 : 0]).Normalized();
    Vec3 toCamera = view.orthographic ? -forward : (view.position - points[i]).Normalized();
    Vec3 side = Vec3::Cross(tangent, toCamera).Normalized();
    // A line running straight at the camera has no sideways direction of its own, so the camera's
    // right is used.
    if (side.SqrLength() == 0) side = view.rotation * Vec3::Right();
    float half = widthCurve.Evaluate(f) * widthMultiplier * 0.5f;
    Color c = Color::Lerp(startColor, endColor, f);
    for (float s : {-1.0f, 1.0f}) {
      mesh_.vertices.push_back(points[i] + side * (half * s));
      mesh_.normals.push_back(toCamera);
      mesh_.uv.push_back({f, s < 0 ? 0.0f : 1.0f});
      mesh_.colors.push_back(c);
    }
    if (i + 1 < n) {
      // Point i owns vertices 2i and 2i + 1: for i = 1 the triangles are 2, 4, 3 and 3, 4, 5.
      auto k = static_cast<std::uint32_t>(i * 2);
      mesh_.triangles.insert(mesh_.triangles.end(), {k, k + 2, k + 1, k + 1, k + 2, k + 3});
    }
  }
  mesh_.MarkChanged();
  return mesh_;
}

}  // namespace engine
