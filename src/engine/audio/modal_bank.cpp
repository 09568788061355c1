/*
 * Runs two-pole resonators side by side and sums them; modes keep ringing between calls, so
 * Process must be called for every sample, even with zero excitation.
 */
#include "engine/audio/modal_bank.h"

#include <cmath>

#include "engine/core/mathf.h"

namespace engine {

void ModalBank::AddMode(float frequency, float amplitude, float decaySeconds) {
  // Modes near or above half the sample rate are dropped silently.
  if (frequency <= 0.0f || frequency >= 0.48f * sampleRate_ || decaySeconds <= 0.0f) return;
  float w = 2.0f * kPi * frequency / sampleRate_;
  // ln(1000) = 6.9: 60 dB down after decaySeconds.
  float r = std::exp(-6.9078f / (decaySeconds * sampleRate_));
  // An impulse alone would peak near 1 / sin(w); this gain cancels that.
  modes_.push_back({amplitude * std::sin(w), 2.0f * r * std::cos(w), r * r, 0.0f, 0.0f});
}

float ModalBank::Process(float excitation) {
  float sum = 0.0f;
  for (Mode& m : modes_) {
    float y = m.gain * excitation + m.a1 * m.y1 - m.a2 * m.y2;
    m.y2 = m.y1;
    m.y1 = y;
    sum += y;
  }
  return sum;
}

}  // namespace engine
