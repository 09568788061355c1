// A voice of the silent output: its position is worked out from the
// backend's clock, so it needs no stepping of its own.
#pragma once

#include <memory>

#include "engine/audio/audio_voice.h"

namespace engine {

class NullBackend;

class NullVoice final : public AudioVoice {
 public:
  explicit NullVoice(std::shared_ptr<const NullBackend> backend);

  void SetClip(const ClipRef& clip) override;
  void SetVolume(float) override {}
  void SetLoop(bool loop) override;
  void Start(float seconds) override;
  void Halt() override { started_ = false; }
  void Seek(float seconds) override;
  bool playing() const override;
  float position() const override;

 private:
  // Seconds since the start point, counting every lap of a loop.
  double Elapsed() const;

  std::shared_ptr<const NullBackend> backend_;
  ClipRef clip_;
  bool loop_ = false;
  bool started_ = false;
  double startClock_ = 0.0;
  double startOffset_ = 0.0;
};

}  // namespace engine
