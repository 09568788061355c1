// The game's random source: one seedable generator shared by all callers.
#pragma once

#include <cstdint>

namespace engine {

class Random {
 public:
  static void Seed(std::uint64_t seed);
  // Uniform in [min, max], both bounds included.
  static float Range(float min, float max);
  // Uniform whole number in [min, max); min when max <= min.
  static int Range(int min, int max);
  // Uniform in [0, 1].
  static float Value();
};

}  // namespace engine
