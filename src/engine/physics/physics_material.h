// Friction and bounce of a collider's surface. Two materials meet at each
// contact; the pair's values come from the combine rule that ranks higher
// (average < minimum < multiply < maximum), friction and bounce separately.
#pragma once

namespace engine {

enum class PhysicsCombine { Average, Minimum, Multiply, Maximum };

struct PhysicsMaterial {
  float dynamicFriction = 0.6f;  // while the surfaces slide
  float staticFriction = 0.6f;   // while they stick
  float bounciness = 0.0f;       // 0 absorbs, 1 bounces back at full speed
  PhysicsCombine frictionCombine = PhysicsCombine::Average;
  PhysicsCombine bounceCombine = PhysicsCombine::Average;

  bool operator==(const PhysicsMaterial&) const = default;

  static float Combine(PhysicsCombine a, PhysicsCombine b, float x, float y);
};

// The three values a contact uses, already combined.
struct CombinedMaterial {
  float dynamicFriction;
  float staticFriction;
  float bounciness;

  static CombinedMaterial Of(const PhysicsMaterial& a, const PhysicsMaterial& b);
};

}  // namespace engine
