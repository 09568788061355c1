/*
 * Checks the geometry of generated meshes straight from their vertex and index lists, with no
 * window or drawing. The cross product of two triangle edges gives the way the winding faces,
 * which is compared with the direction the surface should look. Vertex counts and texture
 * coordinates are checked against the dimensions asked for.
 */
#include "engine/render/mesh_shapes.h"

#include <gtest/gtest.h>

#include <functional>

namespace engine {
namespace {

// Every triangle of a closed shape faces outward (away from its centre) and
// its winding agrees with its vertex normals.
TEST(MeshShapesTest, TrianglesFaceOutward) {
  const std::pair<const char*, std::function<std::shared_ptr<Mesh>()>> shapes[] = {
      {"sphere", [] { return MeshShapes::Sphere(0.5f, 16, 8); }},
      {"box", [] { return MeshShapes::Box({1, 2, 3}); }},
      {"cylinder", [] { return MeshShapes::Cylinder(0.5f, 2, 12); }},
  };
  for (const auto& [name, make] : shapes) {
    auto m = make();
    ASSERT_EQ(m->normals.size(), m->vertices.size()) << name;
    ASSERT_EQ(m->tangents.size(), m->vertices.size()) << name;
    for (std::size_t i = 0; i + 2 < m->triangles.size(); i += 3) {
      Vec3 a = m->vertices[m->triangles[i]], b = m->vertices[m->triangles[i + 1]], c = m->vertices[m->triangles[i + 2]];
      Vec3 face = Vec3::Cross(b - a, c - a);
      if (face.SqrLength() < 1e-12f) continue;  // the sphere's poles
      // The shapes are centred on the origin, so the triangle's middle doubles as the outward
      // direction.
      EXPECT_GT(Vec3::Dot(face, (a + b + c) / 3.0f), 0) << name << " triangle " << i / 3;
      EXPECT_GT(Vec3::Dot(face, m->normals[m->triangles[i]]), 0) << name << " triangle " << i / 3;
    }
  }
}

TEST(MeshShapesTest, PlaneFacesUpAndQuadFacesTheCamera) {
  auto plane = MeshShapes::Plane(2, 4, 3);
  // 3 divisions each way give 4 x 4 = 16 vertices.
  EXPECT_EQ(plane->vertices.size(), 16u);
  for (std::size_t i = 0; i + 2 < plane->triangles.size(); i += 3) {
    Vec3 a = plane->vertices[plane->triangles[i]], b = plane->vertices[plane->triangles[i + 1]],
         c = plane->vertices[plane->triangles[i + 2]];
    EXPECT_GT(Vec3::Cross(b - a, c - a).y, 0);
  }
  auto quad = MeshShapes::Quad();
  Vec3 a = quad->vertices[quad->triangles[0]], b = quad->vertices[quad->triangles[1]], c = quad->vertices[quad->triangles[2]];
  // The quad's front looks along -z, back at a camera that looks along +z.
  EXPECT_LT(Vec3::Cross(b - a, c - a).z, 0);
}

TEST(MeshShapesTest, BoxUvRunsInMetres) {
  auto box = MeshShapes::Box({4, 0.1f, 0.2f});
  float maxU = 0;
  for (Vec2 t : box->uv) maxU = std::max(maxU, t.x);
  // A side 4 long reaches u = 4, not 1: u grows with length.
  EXPECT_NEAR(maxU, 4, 1e-5f);
}

}  // namespace
}  // namespace engine
