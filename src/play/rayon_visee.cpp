/*
 * Picks the ray's origin and direction, then casts it against every layer but one.
 */
#include "play/rayon_visee.h"

#include "engine/core/transform.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"

namespace game {

bool RayonVisee::Lance(engine::Engine& e, const engine::Camera* cam, const engine::Transform* vueGyro,
                       engine::Vec2 ecran, int coucheIgnoree, float portee, engine::RaycastHit& hit) {
  engine::Vec3 origine, direction;
  // The tilt view wins when both are given, and `ecran` is then ignored. With neither, the answer
  // is false and `hit` is left untouched. `coucheIgnoree` is a bit index, so it must be 0 to 31.
  if (vueGyro) {
    origine = vueGyro->position();
    direction = vueGyro->forward();
  } else if (cam) {
    const engine::Ray r = cam->ScreenPointToRay({ecran.x, ecran.y, 0});
    origine = r.origin;
    direction = r.direction;
  } else {
    return false;
  }
  // Trigger volumes (the ground's "sol", out-of-play boxes) are no surface to aim at.
  return engine::Physics::Raycast(e, origine, direction, hit, portee, ~(1u << coucheIgnoree), false);
}

}  // namespace game
