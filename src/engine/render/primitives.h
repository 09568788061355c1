// The primitive shapes as drawn objects, without colliders (add one where it
// is needed): a unit cube; a plane of 10 x 10 units in its local x-z plane
// facing +y, its picture's top along its -z edge and its left along +x, so
// that a plane turned (90, 0, -180) stands upright facing a viewer who looks
// along +z; a cylinder of height 2 and diameter 1 along its y axis.
#pragma once

#include <memory>
#include <string>

#include "engine/core/vec.h"

namespace engine {

class Engine;
class Material;
class Mesh;
class SceneObject;

enum class PrimitiveType { Cube, Plane, Cylinder };

class Primitives {
 public:
  static std::shared_ptr<Mesh> MeshOf(PrimitiveType type);
  // An object with the shape's mesh and `material`, at a local position and scale.
  static SceneObject& Create(Engine& engine, PrimitiveType type, std::string name, SceneObject* parent,
                             std::shared_ptr<Material> material, Vec3 position = {}, Vec3 scale = Vec3::One());
};

}  // namespace engine
