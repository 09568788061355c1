// A screen that runs a gyroscope test (the solo, training and multiplayer
// message panels, the menu's settings page). While its test runs, the
// gyroscope reader hands it the device's change of orientation of every
// frame instead of turning the aiming camera.
#pragma once

#include "engine/core/vec.h"

namespace game {

class EcranTestGyro {
 public:
  // The screen's test is waiting for movement: the reader feeds it.
  virtual bool TestEnCours() const = 0;
  // One reading in degrees: x the pitch change, y the yaw change.
  virtual void UpdateTest(engine::Vec2 testPos) = 0;

 protected:
  ~EcranTestGyro() = default;
};

}  // namespace game
