// The grain-by-grain sound of a ball on gravel, rendered one sample at a
// time so that the grain rate and level can follow the ball's speed.
#pragma once

#include <cstdint>

#include "engine/audio/biquad.h"
#include "engine/audio/modal_bank.h"
#include "engine/audio/synth_random.h"

namespace engine {

class GravelCrunch {
 public:
  GravelCrunch(std::uint64_t seed, float sampleRate);

  // One sample; `grainsPerSecond` sets how fast the grains come, `turn` is
  // the ball's rotation phase in turns (it makes the rumble swell).
  float Next(float grainsPerSecond, float turn);

 private:
  SynthRandom rng_;
  float sampleRate_;
  Biquad bright_, body_, rumble_;
  ModalBank ball_;
  float rumbleDepth_;
};

}  // namespace engine
