/*
 * Turns random impulses into gravel noise: each grain excites two band-pass filters and a bank of
 * ringing modes together, while low-passed noise runs underneath without a break.
 */
#include "engine/audio/gravel_crunch.h"

#include <cmath>

#include "engine/core/mathf.h"

namespace engine {

// rng_ must stay the first member declared, since the filters' initialisers already draw from it;
// reordering the draws changes the sound of every seed.
GravelCrunch::GravelCrunch(std::uint64_t seed, float sampleRate)
    : rng_(seed),
      sampleRate_(sampleRate),
      bright_(Biquad::BandPass(rng_.Range(2800.0f, 4200.0f), 0.8f, sampleRate)),
      body_(Biquad::BandPass(rng_.Range(700.0f, 1200.0f), 0.7f, sampleRate)),
      rumble_(Biquad::LowPass(rng_.Range(140.0f, 220.0f), 0.8f, sampleRate)),
      ball_(sampleRate),
      rumbleDepth_(rng_.Range(0.25f, 0.45f)) {
  float f0 = rng_.Range(2400.0f, 3000.0f);
  for (float ratio : {1.0f, 1.47f, 2.09f, 2.63f}) ball_.AddMode(f0 * ratio, 0.05f / ratio, 0.03f);
}

float GravelCrunch::Next(float grainsPerSecond, float turn) {
  float grain = 0.0f;
  // A grain is a per-sample chance: 1100 per second at 44100 Hz is about 0.025.
  if (rng_.Value() < grainsPerSecond / sampleRate_) {
    // Mostly small grains, now and then a larger stone.
    float size = rng_.Value();
    grain = (size * size * size + 0.05f) * (rng_.Value() < 0.5f ? -1.0f : 1.0f);
  }
  float swell = 1.0f + rumbleDepth_ * std::sin(2.0f * kPi * turn);
  float rumble = rumble_.Process(rng_.Bipolar()) * swell;
  return 1.2f * bright_.Process(grain) + 0.8f * body_.Process(grain) + ball_.Process(grain) +
         0.35f * rumble;
}

}  // namespace engine
