// Tuning of a physics world. The defaults are the game's: each figure is
// held by a test (rolling ball not frozen, no tunnelling at 20 m/s).
#pragma once

#include "engine/core/vec.h"

namespace engine {

struct PhysicsSettings {
  Vec3 gravity{0, -9.81f, 0};
  // Bullet steps per fixed step. Continuous collision keeps a 20 m/s ball
  // from passing a resting one even with one; it takes two for sliding
  // friction and a lob's landing point to come out right.
  int subSteps = 2;
  int solverIterations = 10;
  // A body falls asleep after sleepTime below both speeds. A ball rolling
  // at 0.05 m/s (1.3 rad/s for our balls) stays well above them.
  float sleepLinearSpeed = 0.02f;   // m/s
  float sleepAngularSpeed = 0.5f;   // rad/s
  float sleepTime = 0.3f;           // s
  // A fast ball slides instead of spinning up, so it stops near its landing.
  float defaultMaxAngularVelocity = 7.0f;  // rad/s
  // Contacts closing slower than this do not bounce, so resting bodies settle.
  float bounceThreshold = 1.0f;  // m/s
  // Sliding slower than this at a contact counts as sticking (static friction).
  float stickSpeed = 0.01f;  // m/s
};

}  // namespace engine
