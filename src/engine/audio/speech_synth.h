// Spoken lines through espeak-ng, synthesised into clips (espeak never
// plays anything itself). The library is one per process and not
// reentrant: call from the main thread only.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace engine {

class SpeechSynth {
 public:
  // One clip per line, named `name` followed by the line's number from 1.
  // Empty, with one logged error, when speech or the voice is unavailable.
  static std::vector<ClipRef> Speak(std::string_view voice, std::span<const std::string_view> lines,
                                    std::string_view name);

 private:
  // The library's sample rate once it is ready, 0 when it cannot start.
  static int SampleRate();
};

}  // namespace engine
