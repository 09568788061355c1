// Cube-map textures for the sky and reflections, filled from a function of
// the world direction. Blurrier mip levels stand in for rougher surfaces.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/mat4.h"

namespace engine {

class CubeMap {
 public:
  using Source = std::function<Color(Vec3 direction)>;
  // Each face `size` x `size` pixels, colours in display (sRGB) space.
  CubeMap(int size, const Source& source);
  // Faces filled by rendering (see ForwardRenderer::CaptureCube).
  explicit CubeMap(int size);
  ~CubeMap();
  CubeMap(const CubeMap&) = delete;
  CubeMap& operator=(const CubeMap&) = delete;

  int size() const { return size_; }
  int mipLevels() const;
  // World direction of the centre of texel (s, t) of face 0..5 (+x, -x, +y, -y, +z, -z).
  static Vec3 FaceDirection(int face, float s, float t);

  unsigned Handle();
  bool rendered() const { return rendered_; }
  // Rebuilds the blurred levels after the faces were drawn.
  void FacesDrawn();
  // World to GL view space for a camera at `position` drawing `face`, laid
  // out as the cube map expects it (no mirroring, unlike camera views).
  static Mat4 FaceView(int face, Vec3 position);

 private:
  void Release();

  int size_;
  std::array<std::vector<std::uint8_t>, 6> faces_;
  bool rendered_ = false;
  unsigned handle_ = 0;
  unsigned contextId_ = 0;
};

}  // namespace engine
