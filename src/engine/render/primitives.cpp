/*
 * Maps a primitive type to a freshly built mesh and wraps it in a scene object with a
 * MeshRenderer. Each call makes its own mesh, so editing one object's mesh leaves the others
 * alone.
 */
#include "engine/render/primitives.h"

#include "engine/core/engine.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/mesh_shapes.h"

namespace engine {

std::shared_ptr<Mesh> Primitives::MeshOf(PrimitiveType type) {
  switch (type) {
    case PrimitiveType::Cube:
      return MeshShapes::Box(Vec3::One());
    case PrimitiveType::Cylinder:
      return MeshShapes::Cylinder(0.5f, 2);
    case PrimitiveType::Plane:
      break;
  }
  auto plane = MeshShapes::Plane(10, 10);
  // Turns the picture half round: the corner at -x, -z goes from uv (0, 0) to (1, 1).
  for (Vec2& uv : plane->uv) uv = {1 - uv.x, 1 - uv.y};
  // Plane() derived its tangents from the old uv; +u now runs toward -x, so they have to be made
  // again.
  plane->RecalculateTangents();
  plane->MarkChanged();
  return plane;
}

SceneObject& Primitives::Create(Engine& engine, PrimitiveType type, std::string name, SceneObject* parent,
                                std::shared_ptr<Material> material, Vec3 position, Vec3 scale) {
  SceneObject& o = engine.CreateObject(std::move(name), parent);
  o.transform().SetLocalPosition(position);
  o.transform().SetLocalScale(scale);
  o.AddComponent<MeshRenderer>(MeshOf(type), std::move(material));
  return o;
}

}  // namespace engine
