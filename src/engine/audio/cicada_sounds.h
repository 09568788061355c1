// Cicadas in the summer heat, a seamless loop. Each insect is a train of
// tymbal clicks ringing a sharp resonance near 5 kHz, grouped into pulses
// a few times a second and swelling slowly; a faint chorus of distant ones
// sits behind. Every rhythm fits a whole number of times into the loop.
#pragma once

#include "engine/audio/audio_clip.h"

namespace engine {

class CicadaSounds {
 public:
  static constexpr int kSampleRate = 22050;
  static constexpr float kLoopSeconds = 12.0f;

  static ClipRef Cicadas();
};

}  // namespace engine
