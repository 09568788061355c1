// The silent output used when no audio device opens. It plays nothing but
// keeps every voice's state and moves play positions on with the frames'
// real time, so the game (and its tests) behave as with sound.
#pragma once

#include <memory>

#include "engine/audio/audio_backend.h"

namespace engine {

class NullBackend final : public AudioBackend, public std::enable_shared_from_this<NullBackend> {
 public:
  std::unique_ptr<AudioVoice> CreateVoice() override;
  void Update(float realDelta) override;
  bool silent() const override { return true; }

  // Seconds of real time stepped so far.
  double clock() const { return clock_; }

 private:
  double clock_ = 0.0;
};

}  // namespace engine
