/*
 * Builds each shape by appending vertices with position, normal and uv, then listing triangles
 * over them by index. The builders pay no attention to winding: Finish() turns triangles to agree
 * with the vertex normals, then derives the tangents. Normals must therefore be right before
 * Finish() runs. AddQuad() also serves outside callers, so it settles its own winding and leaves
 * tangents to them.
 */
#include "engine/render/mesh_shapes.h"

#include <cmath>

#include "engine/core/mathf.h"

namespace engine {
namespace {

// Turns every triangle so that it faces the same way as its vertex normals.
void OrientTriangles(Mesh& m) {
  // Needs a normal for each vertex index used. The i + 2 test leaves out an incomplete triple at
  // the end.
  for (std::size_t i = 0; i + 2 < m.triangles.size(); i += 3) {
    std::uint32_t a = m.triangles[i], b = m.triangles[i + 1], c = m.triangles[i + 2];
    Vec3 face = Vec3::Cross(m.vertices[b] - m.vertices[a], m.vertices[c] - m.vertices[a]);
    // Swapping two corners negates the cross product. A triangle without area gives 0 and stays as
    // it is, as happens at a sphere's poles.
    if (Vec3::Dot(face, m.normals[a] + m.normals[b] + m.normals[c]) < 0) std::swap(m.triangles[i + 1], m.triangles[i + 2]);
  }
}

// Grows the three arrays together so that they stay equally long, and returns the new vertex's
// index.
std::uint32_t AddVertex(Mesh& m, Vec3 p, Vec3 n, Vec2 t) {
  m.vertices.push_back(p);
  m.normals.push_back(n);
  m.uv.push_back(t);
  return static_cast<std::uint32_t>(m.vertices.size() - 1);
}

// Grid of (columns+1) x (rows+1) vertices already added from `first`, row by row.
void AddGridTriangles(Mesh& m, std::uint32_t first, int columns, int rows) {
  // A row holds one vertex more than it has cells. With 2 columns the stride is 3, so cell (row 1,
  // column 0) from first = 0 has corners 3, 4, 6, 7 and triangles 3 6 4 and 4 6 7.
  const std::uint32_t stride = static_cast<std::uint32_t>(columns + 1);
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < columns; ++c) {
      std::uint32_t i0 = first + static_cast<std::uint32_t>(r) * stride + static_cast<std::uint32_t>(c);
      std::uint32_t i1 = i0 + 1, i2 = i0 + stride, i3 = i2 + 1;
      m.triangles.insert(m.triangles.end(), {i0, i2, i1, i1, i2, i3});
    }
}

// A new Mesh starts out marked as changed, so its first Bind() uploads it without a MarkChanged()
// here.
std::shared_ptr<Mesh> Finish(std::shared_ptr<Mesh> m) {
  OrientTriangles(*m);
  m->RecalculateTangents();
  return m;
}

}  // namespace

// Tangents and colors are not extended, and the mesh is not marked as changed; a caller adding to
// a mesh already drawn has to see to both.
void MeshShapes::AddQuad(Mesh& mesh, const Vec3 corners[4], Vec3 normal, Vec2 uvMin, Vec2 uvMax) {
  std::uint32_t i0 = AddVertex(mesh, corners[0], normal, {uvMin.x, uvMin.y});
  AddVertex(mesh, corners[1], normal, {uvMax.x, uvMin.y});
  AddVertex(mesh, corners[2], normal, {uvMin.x, uvMax.y});
  AddVertex(mesh, corners[3], normal, {uvMax.x, uvMax.y});
  Vec3 face = Vec3::Cross(corners[1] - corners[0], corners[2] - corners[0]);
  // Both lists split the quad along the diagonal from corner 1 to corner 2 and differ in direction
  // alone. For Quad(), x cross y gives +z against a normal of -z, so the second list is used.
  if (Vec3::Dot(face, normal) >= 0) mesh.triangles.insert(mesh.triangles.end(), {i0, i0 + 1, i0 + 2, i0 + 1, i0 + 3, i0 + 2});
  else mesh.triangles.insert(mesh.triangles.end(), {i0, i0 + 2, i0 + 1, i0 + 1, i0 + 2, i0 + 3});
}

std::shared_ptr<Mesh> MeshShapes::Sphere(float radius, int segments, int rings) {
  auto m = std::make_shared<Mesh>();
  segments = std::max(segments, 3);
  rings = std::max(rings, 2);
  for (int r = 0; r <= rings; ++r) {
    float v = static_cast<float>(r) / rings;
    float lat = (v - 0.5f) * kPi;  // south pole first
    // The last column repeats the first one's positions with u = 1 instead of 0; sharing them
    // would squeeze the whole picture backwards into the last segment. The default 32 x 16 sphere
    // thus has 33 * 17 = 561 vertices.
    for (int s = 0; s <= segments; ++s) {
      float u = static_cast<float>(s) / segments;
      float lon = u * 2 * kPi;
      Vec3 n{std::cos(lat) * std::sin(lon), std::sin(lat), std::cos(lat) * std::cos(lon)};
      AddVertex(*m, n * radius, n, {u, v});
    }
  }
  AddGridTriangles(*m, 0, segments, rings);
  return Finish(m);
}

std::shared_ptr<Mesh> MeshShapes::Box(Vec3 size) {
  auto m = std::make_shared<Mesh>();
  Vec3 h = size * 0.5f;
  struct Face {
    Vec3 normal, u, v;
  };
  const Face faces[6] = {
      {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},   {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
      {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},   {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}},
      {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}},  {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}},
  };
  for (const Face& f : faces) {
    Vec3 c = Vec3::Scale(f.normal, h);
    Vec3 du = Vec3::Scale(f.u, h), dv = Vec3::Scale(f.v, h);
    // The dot product picks the size along the face's axis, and fabs drops the axis's sign. For
    // size (4, 1, 0.2) the +z face gets u 0..4 and v 0..1.
    float lu = std::fabs(Vec3::Dot(f.u, size)), lv = std::fabs(Vec3::Dot(f.v, size));
    const Vec3 corners[4] = {c - du - dv, c + du - dv, c - du + dv, c + du + dv};
    AddQuad(*m, corners, f.normal, {0, 0}, {lu, lv});
  }
  return Finish(m);
}

std::shared_ptr<Mesh> MeshShapes::Plane(float width, float depth, int subdivisions) {
  auto m = std::make_shared<Mesh>();
  int n = std::max(subdivisions, 1);
  for (int r = 0; r <= n; ++r)
    for (int c = 0; c <= n; ++c) {
      float u = static_cast<float>(c) / n, v = static_cast<float>(r) / n;
      AddVertex(*m, {(u - 0.5f) * width, 0, (v - 0.5f) * depth}, Vec3::Up(), {u, v});
    }
  AddGridTriangles(*m, 0, n, n);
  return Finish(m);
}

std::shared_ptr<Mesh> MeshShapes::Cylinder(float radius, float height, int segments) {
  auto m = std::make_shared<Mesh>();
  segments = std::max(segments, 3);
  float h = height * 0.5f;
  // The side has its own two rings, bottom then top, because its normals point outward while those
  // of the caps point along y.
  for (int r = 0; r <= 1; ++r)
    for (int s = 0; s <= segments; ++s) {
      float u = static_cast<float>(s) / segments, a = u * 2 * kPi;
      Vec3 n{std::sin(a), 0, std::cos(a)};
      AddVertex(*m, {n.x * radius, r ? h : -h, n.z * radius}, n, {u, static_cast<float>(r)});
    }
  AddGridTriangles(*m, 0, segments, 1);
  for (float side : {1.0f, -1.0f}) {
    std::uint32_t centre = AddVertex(*m, {0, side * h, 0}, {0, side, 0}, {0.5f, 0.5f});
    for (int s = 0; s <= segments; ++s) {
      float a = static_cast<float>(s) / segments * 2 * kPi;
      AddVertex(*m, {std::sin(a) * radius, side * h, std::cos(a) * radius}, {0, side, 0},
                {0.5f + 0.5f * std::sin(a), 0.5f + 0.5f * std::cos(a)});
      // The fan needs two rim vertices, so the first one adds no triangle. The same order serves
      // both caps, and Finish() turns the one that faces inward.
      if (s > 0) {
        std::uint32_t last = static_cast<std::uint32_t>(m->vertices.size() - 1);
        m->triangles.insert(m->triangles.end(), {centre, last - 1, last});
      }
    }
  }
  return Finish(m);
}

std::shared_ptr<Mesh> MeshShapes::Quad(float width, float height) {
  auto m = std::make_shared<Mesh>();
  float w = width * 0.5f, h = height * 0.5f;
  const Vec3 corners[4] = {{-w, -h, 0}, {w, -h, 0}, {-w, h, 0}, {w, h, 0}};
  AddQuad(*m, corners, {0, 0, -1}, {0, 0}, {1, 1});
  return Finish(m);
}

}  // namespace engine
