/*
 * Chooses between the OpenAL backend and the silent one, then forwards channel creation and the
 * frame step to whichever was chosen.
 */
#include "engine/audio/audio_device.h"

#include "engine/audio/null_backend.h"
#include "engine/audio/openal_backend.h"
#include "engine/core/log.h"

namespace engine {

AudioDevice::AudioDevice(const char* outputName) : backend_(OpenAlBackend::Open(outputName)) {
  if (backend_) return;
  Log::Warning("No audio device opened: the game runs silent");
  // With backend_ set on both paths, the methods below call it without a check.
  backend_ = std::make_shared<NullBackend>();
}

AudioDevice AudioDevice::Silent() { return AudioDevice(std::make_shared<NullBackend>()); }

AudioChannel AudioDevice::CreateChannel() { return AudioChannel(backend_->CreateVoice()); }

void AudioDevice::Update(float realDelta) { backend_->Update(realDelta); }

}  // namespace engine
