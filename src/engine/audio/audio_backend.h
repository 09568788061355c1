// What a sound output offers the device: voices, and a per-frame step.
#pragma once

#include <memory>

#include "engine/audio/audio_voice.h"

namespace engine {

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;

  virtual std::unique_ptr<AudioVoice> CreateVoice() = 0;
  // Called once a frame with the real (unscaled) seconds since the last one.
  virtual void Update(float realDelta) = 0;
  // True when nothing is heard (no output device).
  virtual bool silent() const = 0;
};

}  // namespace engine
