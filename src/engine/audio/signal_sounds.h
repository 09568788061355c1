// Sounds blown through the air: the referee's pea whistle and the bulb
// horn's "pouet".
#pragma once

#include "engine/audio/audio_clip.h"

namespace engine {

class SignalSounds {
 public:
  static constexpr int kSampleRate = 44100;

  // A firm blast: a tone near 3 kHz warbled by the rolling pea, with breath.
  static ClipRef Whistle();
  // A reed buzz through a mouth that opens from "ou" to "è", its pitch rising.
  static ClipRef Horn();
};

}  // namespace engine
