/*
 * Checks mesh indices and interpolates texture coordinates; UvAt does not check the indices
 * itself, so it relies on a mesh that passes Valid.
 */
#include "engine/physics/collision_mesh.h"

namespace engine {

bool CollisionMesh::Valid() const {
  if (indices.empty() || indices.size() % 3 != 0) return false;
  if (!uvs.empty() && uvs.size() != vertices.size()) return false;
  for (std::uint32_t i : indices)
    if (i >= vertices.size()) return false;
  return true;
}

Vec2 CollisionMesh::UvAt(int triangle, Vec3 point) const {
  if (uvs.empty() || triangle < 0 || triangle >= triangleCount()) return {};
  const std::uint32_t* t = &indices[static_cast<std::size_t>(triangle) * 3];
  Vec3 a = vertices[t[0]], b = vertices[t[1]], c = vertices[t[2]];
  // Barycentric weights of the point projected onto the triangle's plane.
  Vec3 e0 = b - a, e1 = c - a, p = point - a;
  float d00 = Vec3::Dot(e0, e0), d01 = Vec3::Dot(e0, e1), d11 = Vec3::Dot(e1, e1);
  float d20 = Vec3::Dot(p, e0), d21 = Vec3::Dot(p, e1);
  float den = d00 * d11 - d01 * d01;
  // A triangle without area has no weights, so its first corner answers.
  if (den == 0) return uvs[t[0]];
  float v = (d11 * d20 - d01 * d21) / den;
  float w = (d00 * d21 - d01 * d20) / den;
  float u = 1 - v - w;
  // Halfway from a to b the weights are 0.5, 0.5 and 0. Points outside the triangle extrapolate.
  return uvs[t[0]] * u + uvs[t[1]] * v + uvs[t[2]] * w;
}

}  // namespace engine
