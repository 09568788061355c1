// The directional light's shadow map: a depth texture seen from the light
// through an orthographic box around the part of the scene that matters.
#pragma once

#include "engine/core/mat4.h"
#include "engine/render/camera_view.h"

namespace engine {

class ShadowMap {
 public:
  explicit ShadowMap(int size = 2048);
  ~ShadowMap();
  ShadowMap(const ShadowMap&) = delete;
  ShadowMap& operator=(const ShadowMap&) = delete;

  // Aims the light's box at a sphere; the centre is snapped to whole texels
  // so that shadows do not crawl when the sphere moves.
  void Fit(Vec3 lightDirection, Vec3 centre, float radius);
  const CameraView& lightView() const { return lightView_; }
  // World to shadow-map coordinates (0..1 in x, y and depth).
  Mat4 ShadowMatrix() const;
  float TexelSize() const { return 1.0f / static_cast<float>(size_); }
  // World units per texel, for the normal offset against acne.
  float WorldTexel() const { return lightView_.orthographicSize * 2 / static_cast<float>(size_); }

  // Binds the depth target and clears it.
  void BeginRender();
  unsigned DepthTexture();

 private:
  void Create();

  int size_;
  CameraView lightView_;
  unsigned fbo_ = 0, depth_ = 0;
  unsigned contextId_ = 0;
};

}  // namespace engine
