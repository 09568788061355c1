/*
 * Derives playback from two numbers, a clock reading and an offset taken at the last Start or
 * Seek, so nothing is updated per frame.
 */
#include "engine/audio/null_voice.h"

#include <cmath>

#include "engine/audio/null_backend.h"

namespace engine {

NullVoice::NullVoice(std::shared_ptr<const NullBackend> backend) : backend_(std::move(backend)) {}

void NullVoice::SetClip(const ClipRef& clip) {
  clip_ = clip;
  started_ = false;
}

void NullVoice::SetLoop(bool loop) {
  // Rebase first, so that turning the loop off mid-lap plays that lap out.
  if (playing()) Seek(position());
  loop_ = loop;
}

void NullVoice::Start(float seconds) {
  // Without a clip of positive length the voice never counts as started, which keeps playing and
  // position from dereferencing null or dividing by zero.
  started_ = clip_ != nullptr && clip_->length() > 0.0f;
  startClock_ = backend_->clock();
  startOffset_ = seconds;
}

void NullVoice::Seek(float seconds) {
  startClock_ = backend_->clock();
  startOffset_ = seconds;
}

double NullVoice::Elapsed() const { return startOffset_ + (backend_->clock() - startClock_); }

bool NullVoice::playing() const { return started_ && (loop_ || Elapsed() < clip_->length()); }

float NullVoice::position() const {
  if (!playing()) return 0.0f;
  double t = Elapsed();
  // A looped 10 s clip with 13 s elapsed reports 3.
  return static_cast<float>(loop_ ? std::fmod(t, static_cast<double>(clip_->length())) : t);
}

}  // namespace engine
