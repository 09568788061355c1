// Reference masses, sizes and surfaces of a ball and a jack, checked by the
// engine's calibration test; the game's own values live in
// match/physique_boules.h. The throw impulses are the game's fixed
// formulas, so these values are what was tuned: with a ball of mass 1 and radius 0.0375, a
// pointed ball aimed at a mark 4 to 10 m ahead first lands 0 to 0.6 m past
// it, and a shot is still less than 0.1 m above the ground at the mark's
// distance (ball_calibration_test holds both; the flight depends on mass
// and radius only). Friction and bounce shape what happens after landing:
// a low bounce so a lob lands dead, friction that makes a fast ball slide
// rather than roll on. The jack slides to rest (its angular drag is 50), so
// its mass and the pair's friction set where its throw ends: within a metre
// of the aim from 3 to 8 m, closest near 5 m (held by the same test).
#pragma once

#include "engine/physics/physics_material.h"

namespace engine {

struct BallCalibration {
  static constexpr float kBallMass = 1.0f;
  static constexpr float kBallRadius = 0.0375f;
  static constexpr PhysicsMaterial kBallMaterial{0.4f, 0.4f, 0.1f, PhysicsCombine::Average, PhysicsCombine::Average};

  static constexpr float kJackMass = 1.0f;  // before its first throw
  static constexpr float kJackRadius = 0.02f;
  // Against the ground, friction 0.3 whatever the ground's.
  static constexpr PhysicsMaterial kJackMaterial{0.3f, 0.3f, 0.1f, PhysicsCombine::Minimum, PhysicsCombine::Average};
  // The court surface these were measured on.
  static constexpr PhysicsMaterial kGroundMaterial{0.6f, 0.6f, 0.0f, PhysicsCombine::Average, PhysicsCombine::Average};
};

}  // namespace engine
