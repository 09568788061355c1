// The background commentary: a commentator heard through the ground's
// loudspeakers (a wordless voice, band-limited, with the echo of the
// stands) over the murmur of the crowd. Longer than 50 s, since play
// starts 50 s in; it loops without a seam.
#pragma once

#include "engine/audio/audio_clip.h"

namespace engine {

class CrowdSounds {
 public:
  static constexpr int kSampleRate = 22050;
  static constexpr float kLoopSeconds = 75.0f;

  static ClipRef Commentary();
};

}  // namespace engine
