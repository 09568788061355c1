/*
 * Drives one OpenAL source. Several contexts may be open and source names belong to a context, so
 * each method makes its own backend's context current before touching the source.
 */
#include "engine/audio/openal_voice.h"

#include "engine/audio/openal_backend.h"

namespace engine {

OpenAlVoice::OpenAlVoice(std::shared_ptr<OpenAlBackend> backend) : backend_(std::move(backend)) {
  backend_->MakeCurrent();
  alGenSources(1, &source_);
}

OpenAlVoice::~OpenAlVoice() {
  backend_->MakeCurrent();
  alSourceStop(source_);
  // Detached before deletion, so the buffer is no longer in use when the backend later deletes it.
  alSourcei(source_, AL_BUFFER, 0);
  alDeleteSources(1, &source_);
}

void OpenAlVoice::SetClip(const ClipRef& clip) {
  ALuint buffer = backend_->BufferFor(clip);
  backend_->MakeCurrent();
  // OpenAL refuses to change the buffer of a playing or paused source.
  alSourceStop(source_);
  alSourcei(source_, AL_BUFFER, static_cast<ALint>(buffer));
  // Replaced last: the old clip may die here, and by now its buffer is off the source.
  clip_ = clip;
}

void OpenAlVoice::SetVolume(float volume) {
  backend_->MakeCurrent();
  alSourcef(source_, AL_GAIN, volume);
}

void OpenAlVoice::SetLoop(bool loop) {
  backend_->MakeCurrent();
  alSourcei(source_, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
}

void OpenAlVoice::Start(float seconds) {
  // Stopped first: playing a playing source would ignore the offset.
  backend_->MakeCurrent();
  alSourceStop(source_);
  // On a stopped source the offset is kept and applied by the next play.
  alSourcef(source_, AL_SEC_OFFSET, seconds);
  alSourcePlay(source_);
}

void OpenAlVoice::Halt() {
  backend_->MakeCurrent();
  alSourceStop(source_);
}

void OpenAlVoice::Seek(float seconds) {
  backend_->MakeCurrent();
  alSourcef(source_, AL_SEC_OFFSET, seconds);
}

bool OpenAlVoice::playing() const {
  backend_->MakeCurrent();
  ALint state = AL_STOPPED;
  alGetSourcei(source_, AL_SOURCE_STATE, &state);
  return state == AL_PLAYING;
}

float OpenAlVoice::position() const {
  if (!playing()) return 0.0f;
  ALfloat seconds = 0.0f;
  alGetSourcef(source_, AL_SEC_OFFSET, &seconds);
  return seconds;
}

}  // namespace engine
