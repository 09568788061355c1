/*
 * Keeps a channel's settings and pushes each change straight to its voice, except for a clip that
 * is still pending, which Play() hands over once it is ready.
 */
#include "engine/audio/audio_channel.h"

#include <cmath>

namespace engine {

AudioChannel::AudioChannel(std::unique_ptr<AudioVoice> voice) : voice_(std::move(voice)) {
  // Gives the voice the same defaults the getters report.
  voice_->SetVolume(volume_);
  voice_->SetLoop(loop_);
}

void AudioChannel::SetClip(ClipRef clip) {
  // A clip still being made reaches the voice when it is first played.
  voicePending_ = clip && !clip->ready();
  // The voice must get the clip before the move below empties the parameter.
  voice_->SetClip(voicePending_ ? nullptr : clip);
  clip_ = std::move(clip);
  startAt_ = 0.0f;
}

void AudioChannel::SetVolume(float volume) {
  // Written so that NaN reads as silence.
  volume_ = volume > 0.0f ? std::fmin(volume, 1.0f) : 0.0f;
  voice_->SetVolume(volume_);
}

void AudioChannel::SetLoop(bool loop) {
  loop_ = loop;
  voice_->SetLoop(loop);
}

float AudioChannel::position() const { return playing() ? voice_->position() : startAt_; }

void AudioChannel::SetPosition(float seconds) {
  // NaN fails both comparisons, so it also ends up as 0.
  bool inside = clip_ && seconds >= 0.0f && seconds < clip_->length();
  float at = inside ? seconds : 0.0f;
  if (playing()) {
    voice_->Seek(at);
  } else {
    startAt_ = at;
  }
}

void AudioChannel::Play() {
  if (!clip_) return;
  if (!clip_->ready()) return clip_->NotReadyWarning();
  if (voicePending_) {
    // The voice has held no clip since SetClip, so it needs this one before Start.
    voice_->SetClip(clip_);
    voicePending_ = false;
  }
  if (clip_->frames() == 0) return;
  voice_->Start(playing() ? 0.0f : startAt_);
  startAt_ = 0.0f;
}

void AudioChannel::Stop() {
  voice_->Halt();
  startAt_ = 0.0f;
}

}  // namespace engine
