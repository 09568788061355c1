// The directions the computer's aim points are built from. An object "facing"
// a point has the unit vector toward it as its facing; its right-hand
// direction is the horizontal (f.z, 0, -f.x). For the jack facing the
// thrower, that points to the thrower's left. The objects themselves are
// not turned: the balls and the jack are bodies at rest.
#pragma once

#include "engine/core/scene_object.h"
#include "engine/core/vec.h"

namespace game {

class IAGeometrie {
 public:
  IAGeometrie() = delete;

  static engine::Vec3 Pos(const engine::SceneObject& o) { return o.transform().position(); }
  static engine::Vec3 Face(engine::Vec3 depuis, engine::Vec3 vers) { return (vers - depuis).Normalized(); }
  static engine::Vec3 Droite(engine::Vec3 face) { return engine::Vec3{face.z, 0, -face.x}.Normalized(); }
};

}  // namespace game
