/*
 * Holds a cube map whose faces are either computed on the CPU from a function of direction or left
 * for a renderer to draw. The GL texture is made on the first call of Handle and again when the
 * window's context has changed. Computed faces are kept in memory and uploaded again, while drawn
 * faces must be drawn anew, followed by FacesDrawn.
 */
#include "engine/render/cube_map.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>

#include "engine/core/mathf.h"
#include "engine/render/window.h"

namespace engine {

// Takes s and t as fractions 0..1 across the face, not as pixel numbers.
Vec3 CubeMap::FaceDirection(int face, float s, float t) {
  // The GL cube-map face layout: (sc, tc) in -1..1 per face.
  float sc = 2 * s - 1, tc = 2 * t - 1;
  switch (face) {
    case 0: return Vec3{1, -tc, -sc}.Normalized();
    case 1: return Vec3{-1, -tc, sc}.Normalized();
    case 2: return Vec3{sc, 1, tc}.Normalized();
    case 3: return Vec3{sc, -1, -tc}.Normalized();
    case 4: return Vec3{sc, -tc, 1}.Normalized();
    default: return Vec3{-sc, -tc, -1}.Normalized();
  }
}

CubeMap::CubeMap(int size, const Source& source) : size_(std::max(size, 1)) {
  for (int face = 0; face < 6; ++face) {
    std::vector<std::uint8_t>& data = faces_[face];
    data.resize(static_cast<std::size_t>(size_) * size_ * 4);
    for (int t = 0; t < size_; ++t)
      for (int s = 0; s < size_; ++s) {
        // The half moves the sample to the texel's centre: with size 2 the samples lie at 0.25 and
        // 0.75.
        Color c = source(FaceDirection(face, (s + 0.5f) / size_, (t + 0.5f) / size_));
        std::uint8_t* p = &data[(static_cast<std::size_t>(t) * size_ + s) * 4];
        p[0] = static_cast<std::uint8_t>(Clamp01(c.r) * 255 + 0.5f);
        p[1] = static_cast<std::uint8_t>(Clamp01(c.g) * 255 + 0.5f);
        p[2] = static_cast<std::uint8_t>(Clamp01(c.b) * 255 + 0.5f);
        p[3] = 255;
      }
  }
}

CubeMap::CubeMap(int size) : size_(std::max(size, 1)), rendered_(true) {}

CubeMap::~CubeMap() { Release(); }

Mat4 CubeMap::FaceView(int face, Vec3 position) {
  // Rows: view x = the face's s axis, view y = its t axis, view -z = its major axis.
  static const Vec3 kRows[6][3] = {
      {{0, 0, -1}, {0, -1, 0}, {-1, 0, 0}}, {{0, 0, 1}, {0, -1, 0}, {1, 0, 0}},
      {{1, 0, 0}, {0, 0, 1}, {0, -1, 0}},   {{1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
      {{1, 0, 0}, {0, -1, 0}, {0, 0, -1}},  {{-1, 0, 0}, {0, -1, 0}, {0, 0, 1}},
  };
  Mat4 r;
  for (int row = 0; row < 3; ++row) {
    const Vec3& v = kRows[face][row];
    // The matrix is indexed by column first, so each vector is spread over three columns to form a
    // row.
    r.m[0][row] = v.x;
    r.m[1][row] = v.y;
    r.m[2][row] = v.z;
  }
  return r * Mat4::Translation(-position);
}

void CubeMap::FacesDrawn() {
  glBindTexture(GL_TEXTURE_CUBE_MAP, Handle());
  glGenerateMipmap(GL_TEXTURE_CUBE_MAP);
}

// Counts the halvings down to one pixel: size 128 has 8 levels, size 1 has 1.
int CubeMap::mipLevels() const { return 1 + static_cast<int>(std::floor(std::log2(static_cast<float>(size_)))); }

// Leaves the cube bound to whichever texture unit is active, so callers select the unit first.
unsigned CubeMap::Handle() {
  // A name from an earlier context means nothing in this one, so it is forgotten without a delete.
  if (contextId_ != Window::ContextId()) handle_ = 0;
  if (handle_ == 0) {
    contextId_ = Window::ContextId();
    glGenTextures(1, &handle_);
    glBindTexture(GL_TEXTURE_CUBE_MAP, handle_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Rendered faces hold display colours as drawn; given ones are decoded from sRGB.
    for (int face = 0; face < 6; ++face)
      glTexImage2D(GL_TEXTURE_CUBE_MAP_POSITIVE_X + face, 0, rendered_ ? GL_RGBA8 : GL_SRGB8_ALPHA8, size_, size_, 0,
                   GL_RGBA, GL_UNSIGNED_BYTE, rendered_ ? nullptr : faces_[face].data());
    glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_WRAP_R, GL_CLAMP_TO_EDGE);
    glGenerateMipmap(GL_TEXTURE_CUBE_MAP);
  }
  glBindTexture(GL_TEXTURE_CUBE_MAP, handle_);
  return handle_;
}

void CubeMap::Release() {
  // Deleting in another context could remove an unrelated texture with the same number.
  if (handle_ && contextId_ == Window::ContextId()) glDeleteTextures(1, &handle_);
  handle_ = 0;
}

}  // namespace engine
