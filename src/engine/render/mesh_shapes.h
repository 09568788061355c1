// Procedural meshes: sphere, box, plane, cylinder and quad, with normals,
// uv and tangents, each centred on the origin.
#pragma once

#include <memory>

#include "engine/render/mesh.h"

namespace engine {

class MeshShapes {
 public:
  // Latitude-longitude sphere; uv wraps once around (u) and pole to pole (v).
  static std::shared_ptr<Mesh> Sphere(float radius = 0.5f, int segments = 32, int rings = 16);
  // Box of the given size; each face's uv runs in metres along the face so
  // that a texture keeps its scale on long thin boxes.
  static std::shared_ptr<Mesh> Box(Vec3 size = Vec3::One());
  // Horizontal plane facing up (+y), uv 0..1 across x and z.
  static std::shared_ptr<Mesh> Plane(float width = 1, float depth = 1, int subdivisions = 1);
  // Upright cylinder (axis y) with caps.
  static std::shared_ptr<Mesh> Cylinder(float radius = 0.5f, float height = 1, int segments = 32);
  // Unit quad in the xy plane facing -z (toward a camera that looks along +z).
  static std::shared_ptr<Mesh> Quad(float width = 1, float height = 1);

  // Adds a quad p0 (u0 v0), p1 (u1 v0), p2 (u0 v1), p3 (u1 v1) wound so that
  // it faces along `normal`.
  static void AddQuad(Mesh& mesh, const Vec3 corners[4], Vec3 normal, Vec2 uvMin, Vec2 uvMax);
};

}  // namespace engine
