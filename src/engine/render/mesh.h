// Triangle meshes built in code: vertex arrays and a triangle list. Front
// faces are those whose normal Cross(b - a, c - a) points toward the viewer,
// which in the left-handed world frame reads clockwise on screen.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/vec.h"

namespace engine {

class Mesh {
 public:
  Mesh() = default;
  ~Mesh();
  Mesh(const Mesh&) = delete;
  Mesh& operator=(const Mesh&) = delete;

  // Arrays may be edited in place; call MarkChanged() afterwards so the
  // next draw uploads them. Optional arrays (normals, uv, tangents, colors)
  // are either empty or as long as vertices.
  std::vector<Vec3> vertices;
  std::vector<Vec3> normals;
  std::vector<Vec2> uv;
  std::vector<Vec4> tangents;  // w is the bitangent's sign
  std::vector<Color> colors;
  std::vector<std::uint32_t> triangles;

  void MarkChanged() {
    changed_ = true;
    ++changes_;
  }
  // How many times the arrays were marked changed.
  std::uint64_t changes() const { return changes_; }
  void Clear();
  // Smooth normals from the triangles (area weighted).
  void RecalculateNormals();
  // Tangents along +u from the uv layout, for normal maps.
  void RecalculateTangents();

  // Binds the vertex arrays for drawing, uploading them when needed.
  // Returns the number of indices to draw (0 for an empty mesh).
  int Bind();
  // Whether a vertex has a colour other than opaque white, as last uploaded.
  bool tinted() const { return tinted_; }

 private:
  void Upload();
  void Release();

  bool changed_ = true;
  std::uint64_t changes_ = 0;
  unsigned contextId_ = 0;
  unsigned vao_ = 0, vbo_ = 0, ibo_ = 0;
  int indexCount_ = 0;
  bool tinted_ = false;
};

}  // namespace engine
