// Steel on steel: two balls tapped together (the clang) and a ball striking
// another hard (the carreau). Modal synthesis: both balls ring with
// inharmonic modes that die fast, the higher ones first, struck by a short
// contact pulse; the carreau adds a broadband crack and the thud of the
// struck ball.
#pragma once

#include "engine/audio/audio_clip.h"

namespace engine {

class ImpactSounds {
 public:
  static constexpr int kSampleRate = 44100;

  static ClipRef Clang(int variant);
  static ClipRef Carreau(int variant);
};

}  // namespace engine
