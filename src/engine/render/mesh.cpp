/*
 * Keeps a mesh's CPU arrays and its GL buffers in step. Edits only mark the mesh as changed; Bind
 * uploads when needed and returns the index count to draw, 0 meaning nothing was bound. GL names
 * are valid only in the context that made them, so both Bind and Release compare the stored
 * context id first.
 */
#include "engine/render/mesh.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cstddef>

#include "engine/render/window.h"

namespace engine {
namespace {

// One interleaved vertex of 16 floats; the field offsets feed the attribute pointers in Upload,
// where locations 0 to 4 follow this order.
struct Vertex {
  float position[3];
  float normal[3];
  float uv[2];
  float tangent[4];
  float color[4];
};

}  // namespace

Mesh::~Mesh() { Release(); }

void Mesh::Clear() {
  vertices.clear();
  normals.clear();
  uv.clear();
  tangents.clear();
  colors.clear();
  triangles.clear();
  MarkChanged();
}

void Mesh::RecalculateNormals() {
  normals.assign(vertices.size(), Vec3{});
  // An incomplete last triangle is skipped: 7 indices give two triangles.
  for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
    std::uint32_t a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
    // Left unnormalized on purpose: its length is twice the triangle's area, so larger triangles
    // weigh more in the shared vertex normals.
    Vec3 n = Vec3::Cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
    normals[a] += n;
    normals[b] += n;
    normals[c] += n;
  }
  for (Vec3& n : normals) n = n.Normalized();
  MarkChanged();
}

void Mesh::RecalculateTangents() {
  // Tangents follow the texture directions, so without one uv per vertex the existing tangents
  // stay as they are.
  if (uv.size() != vertices.size()) return;
  if (normals.size() != vertices.size()) RecalculateNormals();
  std::vector<Vec3> tan(vertices.size()), bitan(vertices.size());
  for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
    std::uint32_t a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
    Vec3 e1 = vertices[b] - vertices[a], e2 = vertices[c] - vertices[a];
    Vec2 d1 = uv[b] - uv[a], d2 = uv[c] - uv[a];
    float det = d1.x * d2.y - d2.x * d1.y;
    // The determinant is twice the triangle's signed area in uv space; near zero the division
    // below would blow up, so such a triangle adds nothing.
    if (std::fabs(det) < 1e-12f) continue;
    float r = 1.0f / det;
    Vec3 t = (e1 * d2.y - e2 * d1.y) * r;
    Vec3 bt = (e2 * d1.x - e1 * d2.x) * r;
    for (std::uint32_t v : {a, b, c}) {
      tan[v] += t;
      bitan[v] += bt;
    }
  }
  tangents.resize(vertices.size());
  for (std::size_t v = 0; v < vertices.size(); ++v) {
    Vec3 n = normals[v];
    // Removes the part along the normal, leaving the tangent perpendicular to it.
    Vec3 t = (tan[v] - n * Vec3::Dot(n, tan[v])).Normalized();
    // With no usable uv direction, any perpendicular will do; the axis is switched when the normal
    // is close to vertical, as the cross product would otherwise shrink towards zero.
    if (t.SqrLength() == 0) t = Vec3::Cross(n, std::fabs(n.y) < 0.9f ? Vec3::Up() : Vec3::Right()).Normalized();
    // Stores the handedness: -1 where the uv mapping is mirrored, so the bitangent can be rebuilt
    // from normal, tangent and sign.
    float w = Vec3::Dot(Vec3::Cross(n, t), bitan[v]) < 0 ? -1.0f : 1.0f;
    tangents[v] = Vec4(t, w);
  }
  MarkChanged();
}

int Mesh::Bind() {
  if (contextId_ != Window::ContextId()) {
    // The names belong to another context and are dropped without deleting, since the same numbers
    // may name other objects in this one.
    vao_ = vbo_ = ibo_ = 0;
    changed_ = true;
  }
  if (changed_) Upload();
  if (indexCount_ == 0) return 0;
  glBindVertexArray(vao_);
  return indexCount_;
}

void Mesh::Upload() {
  changed_ = false;
  indexCount_ = static_cast<int>(triangles.size());
  if (indexCount_ == 0 || vertices.empty()) {
    // Indices without vertices also count as nothing to draw, so Bind returns 0.
    indexCount_ = 0;
    return;
  }
  if (vao_ == 0) {
    contextId_ = Window::ContextId();
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ibo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    const GLsizei stride = sizeof(Vertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, uv)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, tangent)));
    glEnableVertexAttribArray(4);
    glVertexAttribPointer(4, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, color)));
  } else {
    glBindVertexArray(vao_);
    // The vertex array remembers its index buffer but not the current GL_ARRAY_BUFFER, which must
    // be bound again before glBufferData.
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  }
  std::vector<Vertex> data(vertices.size());
  // An array whose length differs from the vertex count is ignored as a whole and defaults are
  // used, such as an up normal.
  const bool hasNormals = normals.size() == vertices.size();
  const bool hasUv = uv.size() == vertices.size();
  const bool hasTangents = tangents.size() == vertices.size();
  const bool hasColors = colors.size() == vertices.size();
  tinted_ = hasColors && std::any_of(colors.begin(), colors.end(), [](const Color& c) { return c != Color{}; });
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    Vertex& v = data[i];
    Vec3 n = hasNormals ? normals[i] : Vec3::Up();
    Vec2 t = hasUv ? uv[i] : Vec2{};
    Vec4 tg = hasTangents ? tangents[i] : Vec4{};
    Color c = hasColors ? colors[i] : Color{};
    v = {{vertices[i].x, vertices[i].y, vertices[i].z}, {n.x, n.y, n.z}, {t.x, t.y},
         {tg.x, tg.y, tg.z, tg.w}, {c.r, c.g, c.b, c.a}};
  }
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(Vertex)), data.data(),
               GL_DYNAMIC_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(triangles.size() * sizeof(std::uint32_t)),
               triangles.data(), GL_DYNAMIC_DRAW);
  // Unbound so that a later index buffer binding cannot alter this vertex array; Bind binds it
  // again for drawing.
  glBindVertexArray(0);
}

void Mesh::Release() {
  // Deletes only in the context that owns the names; elsewhere they are just forgotten.
  if (vao_ && contextId_ == Window::ContextId()) {
    glDeleteVertexArrays(1, &vao_);
    glDeleteBuffers(1, &vbo_);
    glDeleteBuffers(1, &ibo_);
  }
  vao_ = vbo_ = ibo_ = 0;
}

}  // namespace engine
