// Struck metal that rings: the tossed coin, the score chime ("cling"), the
// two-note "ding-dong" and the new-room call. Free bars and plates ring
// with modes at inharmonic ratios; each note is a small modal bank.
#pragma once

#include "engine/audio/audio_clip.h"

namespace engine {

class BellSounds {
 public:
  static constexpr int kSampleRate = 44100;

  static ClipRef Coin();
  static ClipRef Cling();
  static ClipRef DingDong();
  static ClipRef NewRoom();
};

}  // namespace engine
