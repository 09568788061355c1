/*
 * Drives the device each frame and builds the sound bank on demand, reusing effects already begun
 * by PrepareBank().
 */
#include "engine/audio/audio_system.h"

#include "engine/core/engine.h"

namespace engine {

AudioSystem::AudioSystem(Engine& engine, AudioDevice device)
    : EngineSystem(engine), device_(std::move(device)) {}

void AudioSystem::PrepareBank() {
  // A repeated call, or one after LoadBank, starts nothing.
  if (!effects_ && !bank_) effects_ = std::make_shared<SoundEffects>(SoundEffects::Making::OnAThread);
}

const SoundBank& AudioSystem::LoadBank(std::string_view language, const CommentaryLines& lines) {
  if (!bank_) {
    // effects_ is null here if PrepareBank was not called.
    bank_ = std::make_unique<SoundBank>(language, lines, effects_);
  } else if (bank_->language() != language) {
    // `lines` is used only on the first call.
    bank_->SetLanguage(language);
  }
  return *bank_;
}

void AudioSystem::BeginFrame() { device_.Update(engine().time().unscaledDeltaTime); }

}  // namespace engine
