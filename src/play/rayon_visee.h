// The aiming ray of every mode: from the main camera through the pointer,
// or along the target camera's line of sight when the device's tilt aims.
// It meets solid surfaces only, and passes the carreau detectors' layer.
#pragma once

#include "engine/core/vec.h"

namespace engine {
class Camera;
class Engine;
class Transform;
struct RaycastHit;
}  // namespace engine

namespace game {

class RayonVisee {
 public:
  RayonVisee() = delete;

  // `vueGyro`: the target camera's transform when tilting aims, else null.
  static bool Lance(engine::Engine& e, const engine::Camera* cam, const engine::Transform* vueGyro, engine::Vec2 ecran,
                    int coucheIgnoree, float portee, engine::RaycastHit& hit);
};

}  // namespace game
