// A voice of the OpenAL output: one source.
#pragma once

#include <AL/al.h>

#include <memory>

#include "engine/audio/audio_voice.h"

namespace engine {

class OpenAlBackend;

class OpenAlVoice final : public AudioVoice {
 public:
  explicit OpenAlVoice(std::shared_ptr<OpenAlBackend> backend);
  ~OpenAlVoice() override;
  OpenAlVoice(const OpenAlVoice&) = delete;
  OpenAlVoice& operator=(const OpenAlVoice&) = delete;

  void SetClip(const ClipRef& clip) override;
  void SetVolume(float volume) override;
  void SetLoop(bool loop) override;
  void Start(float seconds) override;
  void Halt() override;
  void Seek(float seconds) override;
  bool playing() const override;
  float position() const override;

 private:
  std::shared_ptr<OpenAlBackend> backend_;
  // Held here too, so that the clip's buffer stays while the source has it.
  ClipRef clip_;
  ALuint source_ = 0;
};

}  // namespace engine
