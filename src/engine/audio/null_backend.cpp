/*
 * Hands out voices that share ownership of this clock, which only moves forward, on positive
 * deltas.
 */
#include "engine/audio/null_backend.h"

#include "engine/audio/null_voice.h"

namespace engine {

std::unique_ptr<AudioVoice> NullBackend::CreateVoice() {
  return std::make_unique<NullVoice>(shared_from_this());
}

void NullBackend::Update(float realDelta) {
  if (realDelta > 0.0f) clock_ += realDelta;
}

}  // namespace engine
