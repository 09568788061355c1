// Triangles a mesh collider is made of, with the texture coordinates that
// ray hits report. Vertices are in the collider object's own units.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/vec.h"

namespace engine {

struct CollisionMesh {
  std::vector<Vec3> vertices;
  std::vector<Vec2> uvs;                // one per vertex, or empty
  std::vector<std::uint32_t> indices;   // three per triangle

  int triangleCount() const { return static_cast<int>(indices.size() / 3); }
  // Whether every index names a vertex and the uvs, if any, match them.
  bool Valid() const;
  // Texture coordinate at a point of a triangle (in the mesh's units).
  Vec2 UvAt(int triangle, Vec3 point) const;
};

}  // namespace engine
