// Opens the sound output (OpenAL, or the silent NullBackend when no device
// opens, said once in the log) and makes its channels.
#pragma once

#include <memory>

#include "engine/audio/audio_backend.h"
#include "engine/audio/audio_channel.h"

namespace engine {

class AudioDevice {
 public:
  // Opens the named output device, the system's default when null.
  explicit AudioDevice(const char* outputName = nullptr);
  // The silent output by choice (headless runs, tests): play positions move
  // only with Update, so stepped frames read exact positions.
  static AudioDevice Silent();

  AudioChannel CreateChannel();
  // Once a frame, with the real (unscaled) seconds since the last one.
  void Update(float realDelta);
  // True when the game runs without sound.
  bool silent() const { return backend_->silent(); }

 private:
  explicit AudioDevice(std::shared_ptr<AudioBackend> backend) : backend_(std::move(backend)) {}

  std::shared_ptr<AudioBackend> backend_;
};

}  // namespace engine
