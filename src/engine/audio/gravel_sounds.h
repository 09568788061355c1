// A steel ball rolling on gravel: a dense train of grain impacts, each a
// tiny click coloured by band-pass filters, with the ball's own modes
// ringing faintly and a low rumble that swells with the ball's turn.
#pragma once

#include "engine/audio/audio_clip.h"

namespace engine {

class GravelSounds {
 public:
  static constexpr int kSampleRate = 44100;

  // A steady roll that loops without a seam.
  static ClipRef Roll(int variant);
  // The menu's title ball: it lands, rolls, slows down and stops.
  static ClipRef IntroRoll();
};

}  // namespace engine
