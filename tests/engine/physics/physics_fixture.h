// Small builders for physics tests: a flat ground whose top is y = 0, balls
// and boxes, and stepping helpers.
#pragma once

#include <functional>

#include "engine/physics/physics_scene.h"

namespace physics_testing {

using namespace engine;

// Step length in seconds that StepFor and StepUntil pass to the scene, so 50 steps make one
// second.
inline constexpr float kStep = 0.02f;
inline constexpr float kBallR = 0.0375f;

// The position is relative to the body when the collider is attached to one, and a world position
// otherwise.
inline ColliderDesc Solid(const ColliderShape& shape, Vec3 position = {}, PhysicsMaterial m = {}, int layer = 0) {
  ColliderDesc d;
  d.shape = shape;
  d.position = position;
  d.material = m;
  d.layer = layer;
  return d;
}

inline ColliderDesc Trigger(const ColliderShape& shape, Vec3 position = {}, int layer = 0) {
  ColliderDesc d = Solid(shape, position, {}, layer);
  d.trigger = true;
  return d;
}

// Box takes half extents: a half height of 0.5 centred at y = -0.5 puts the top at 0.
inline PhysicsCollider& AddGround(PhysicsScene& s, PhysicsMaterial m = {}, int layer = 0) {
  return s.CreateCollider(Solid(ColliderShape::Box({50, 0.5f, 50}), {0, -0.5f, 0}, m, layer));
}

// The body has no shape yet; a caller that wants contacts must attach a collider to it.
inline PhysicsBody& AddBody(PhysicsScene& s, Vec3 position, Quat rotation = {}, float mass = 1, int layer = 0) {
  BodyDesc d;
  d.position = position;
  d.rotation = rotation;
  d.mass = mass;
  d.layer = layer;
  return s.CreateBody(d);
}

inline PhysicsBody& AddBall(PhysicsScene& s, Vec3 position, float radius = kBallR, PhysicsMaterial m = {},
                            float mass = 1) {
  PhysicsBody& b = AddBody(s, position, {}, mass);
  s.CreateCollider(Solid(ColliderShape::Sphere(radius), {}, m), &b);
  return b;
}

// Steps until the condition holds; the number of steps taken, or -1.
inline int StepUntil(PhysicsScene& s, const std::function<bool()>& done, int maxSteps) {
  // The condition is tested before stepping, so one that already holds returns 0 and leaves the
  // scene untouched.
  for (int i = 0; i < maxSteps; ++i) {
    if (done()) return i;
    s.Step(kStep);
  }
  return done() ? maxSteps : -1;
}

inline void StepFor(PhysicsScene& s, float seconds) {
  // Adding 0.5 rounds to the nearest step, so a quotient just under a whole number loses no step:
  // 0.3 s gives 15.
  for (int i = 0, n = static_cast<int>(seconds / kStep + 0.5f); i < n; ++i) s.Step(kStep);
}

}  // namespace physics_testing
