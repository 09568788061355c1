// The clip synthesis' own seeded generator: clips come out the same on
// every run and building them leaves the game's Random untouched.
#pragma once

#include <cstdint>

namespace engine {

class SynthRandom {
 public:
  explicit SynthRandom(std::uint64_t seed) : state_(seed) {}

  // Uniform in [0, 1).
  float Value() {
    // splitmix64
    std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    z ^= z >> 31;
    return static_cast<float>(z >> 40) * (1.0f / 16777216.0f);
  }
  float Range(float min, float max) { return min + (max - min) * Value(); }
  // Uniform in [-1, 1).
  float Bipolar() { return 2.0f * Value() - 1.0f; }

 private:
  std::uint64_t state_;
};

}  // namespace engine
