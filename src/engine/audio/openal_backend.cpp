#include "engine/audio/openal_backend.h"

#include "engine/audio/openal_voice.h"

namespace engine {

std::shared_ptr<OpenAlBackend> OpenAlBackend::Open(const char* deviceName) {
  ALCdevice* device = alcOpenDevice(deviceName);
  if (!device) return nullptr;
  ALCcontext* context = alcCreateContext(device, nullptr);
  if (!context) {
    alcCloseDevice(device);
    return nullptr;
  }
  auto backend = std::shared_ptr<OpenAlBackend>(new OpenAlBackend(device, context));
  backend->MakeCurrent();
  return backend;
}

OpenAlBackend::~OpenAlBackend() {
  // Voices hold the backend, so none is left; their sources are gone.
  MakeCurrent();
  for (auto& [key, cached] : buffers_) alDeleteBuffers(1, &cached.buffer);
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(context_);
  alcCloseDevice(device_);
}

std::unique_ptr<AudioVoice> OpenAlBackend::CreateVoice() {
  MakeCurrent();
  return std::make_unique<OpenAlVoice>(shared_from_this());
}

void OpenAlBackend::Update(float) { DropUnusedBuffers(); }

void OpenAlBackend::MakeCurrent() const {
  if (alcGetCurrentContext() != context_) alcMakeContextCurrent(context_);
}

ALuint OpenAlBackend::BufferFor(const ClipRef& clip) {
  if (!clip) return 0;
  auto it = buffers_.find(clip.get());
  if (it != buffers_.end() && !it->second.clip.expired()) return it->second.buffer;
  // A dead clip's address may be reused by a new one: its buffer is stale.
  DropUnusedBuffers();  // also makes the context current
  ALuint buffer = 0;
  alGenBuffers(1, &buffer);
  const auto& pcm = clip->samples();
  alBufferData(buffer, clip->channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, pcm.data(),
               static_cast<ALsizei>(pcm.size() * sizeof(pcm[0])), clip->sampleRate());
  buffers_[clip.get()] = CachedBuffer{clip, buffer};
  return buffer;
}

void OpenAlBackend::DropUnusedBuffers() {
  // A clip no voice holds is attached to no source, so its buffer can go.
  MakeCurrent();
  std::erase_if(buffers_, [](auto& entry) {
    if (!entry.second.clip.expired()) return false;
    alDeleteBuffers(1, &entry.second.buffer);
    return true;
  });
}

}  // namespace engine
