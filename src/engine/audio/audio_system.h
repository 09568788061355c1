// engine/audio: the game's sound.
//
// AudioSystem is the engine's sound service: it owns the AudioDevice (an
// OpenAL output, or a silent one that still keeps time when no device
// opens), steps it at the start of every frame with the real frame delta,
// makes AudioChannels (one voice holding one AudioClip: volume 0..1, loop,
// play position, play and stop) and holds the SoundBank, built once at
// start-up: every effect and ambience synthesised by our own code (seeded,
// the same on every run) and the commentary spoken by espeak-ng in the
// current language.
#pragma once

#include <memory>
#include <string_view>

#include "engine/audio/audio_channel.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/sound_bank.h"
#include "engine/core/engine_system.h"

namespace engine {

class AudioSystem final : public EngineSystem {
 public:
  // Plays through the system's default output unless given another.
  explicit AudioSystem(Engine& engine, AudioDevice device = AudioDevice());

  AudioChannel CreateChannel() { return device_.CreateChannel(); }
  bool silent() const { return device_.silent(); }

  // Starts making the bank's effects on a thread, so that start-up does not
  // wait for them; LoadBank then takes them as far as they are made.
  void PrepareBank();
  // Builds every clip on the first call (the start-up cost, without
  // PrepareBank), the commentary from `lines`; later calls only speak it
  // again if the language changed.
  const SoundBank& LoadBank(std::string_view language, const CommentaryLines& lines);
  // Null until LoadBank.
  const SoundBank* bank() const { return bank_.get(); }

  void BeginFrame() override;

 private:
  AudioDevice device_;
  std::shared_ptr<SoundEffects> effects_;  // from PrepareBank
  std::unique_ptr<SoundBank> bank_;
};

}  // namespace engine
