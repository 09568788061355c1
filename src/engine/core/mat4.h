// 4x4 matrices, column-major (m[column][row]) as GL expects them.
#pragma once

#include "engine/core/quat.h"

namespace engine {

struct Mat4 {
  float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

  static Mat4 Identity() { return {}; }
  static Mat4 Translation(Vec3 t);
  static Mat4 Rotation(Quat q);
  static Mat4 Scale(Vec3 s);
  static Mat4 TRS(Vec3 t, Quat r, Vec3 s);

  Mat4 operator*(const Mat4& o) const;
  Vec4 operator*(Vec4 v) const;
  Vec3 TransformPoint(Vec3 p) const;      // w = 1, divided by w
  Vec3 TransformDirection(Vec3 d) const;  // w = 0
  Mat4 Inverse() const;                   // identity when singular
  Mat4 Transposed() const;
  const float* Data() const { return &m[0][0]; }
};

}  // namespace engine
