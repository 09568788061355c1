/*
 * Offers stateless helpers that shape sample buffers; clips are rendered, optionally looped or
 * faded, and normalised last, when ToClip makes them.
 */
#include "engine/audio/signal.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/synth_random.h"
#include "engine/core/mathf.h"

namespace engine {

int Signal::Frames(float seconds, int sampleRate) {
  // At least one frame, so a rendered buffer is never empty.
  return std::max(1, static_cast<int>(std::lround(seconds * static_cast<float>(sampleRate))));
}

float Signal::Envelope(float t, float length, float attack, float release) {
  if (t < 0.0f || t > length) return 0.0f;
  // When attack and release overlap, the lower ramp wins and the level may never reach 1.
  return std::fmin(1.0f, std::fmin(t / attack, (length - t) / release));
}

float Signal::Burst(SynthRandom& rng, std::size_t frame, std::size_t frames, float decay) {
  return frame < frames ? rng.Bipolar() * std::exp(-static_cast<float>(frame) / decay) : 0.0f;
}

void Signal::Normalize(std::vector<float>& samples, float peak) {
  float largest = 0.0f;
  for (float s : samples) largest = std::max(largest, std::fabs(s));
  // A silent buffer is left alone, which avoids dividing by zero.
  if (largest <= 0.0f) return;
  float gain = peak / largest;
  for (float& s : samples) s *= gain;
}

void Signal::FadeOut(std::vector<float>& samples, float seconds, int sampleRate) {
  int n = std::min(Frames(seconds, sampleRate), static_cast<int>(samples.size()));
  std::size_t first = samples.size() - static_cast<std::size_t>(n);
  for (int i = 0; i < n; ++i) {
    // With n = 4 the gains are 0.75, 0.5, 0.25 and 0, so the final sample is exactly zero.
    samples[first + static_cast<std::size_t>(i)] *=
        static_cast<float>(n - 1 - i) / static_cast<float>(n);
  }
}

void Signal::MakeLoop(std::vector<float>& samples, int crossfadeFrames) {
  std::size_t x = static_cast<std::size_t>(std::max(crossfadeFrames, 0));
  // Too short a buffer comes back unfolded and at full length.
  if (x == 0 || samples.size() <= 2 * x) return;
  std::size_t loopLength = samples.size() - x;
  for (std::size_t i = 0; i < x; ++i) {
    float t = static_cast<float>(i) / static_cast<float>(x);
    float in = std::sin(0.5f * kPi * t);
    float out = std::cos(0.5f * kPi * t);
    // At i = 0 this is purely samples[loopLength], the natural successor of the last sample kept,
    // so the jump back is continuous. Squared gains sum to 1, which holds the power of noise
    // steady.
    samples[i] = samples[i] * in + samples[loopLength + i] * out;
  }
  samples.resize(loopLength);
}

ClipRef Signal::ToClip(std::string name, int sampleRate, std::vector<float> samples, float peak) {
  Normalize(samples, peak);
  return std::make_shared<const AudioClip>(
      AudioClip::FromFloat(std::move(name), sampleRate, 1, samples));
}

}  // namespace engine
