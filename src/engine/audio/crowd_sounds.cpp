/*
 * Mixes one long mono loop from two layers, sample by sample: a single babble voice passed through
 * a filter and echo chain, and a bed of four more voices and filtered noise. The voices, filters,
 * echo line and noise source carry state from one sample to the next, so samples must be rendered
 * once each and in order. The result is folded into a loop, then scaled to its peak, so the mixing
 * weights matter only relative to each other.
 */
#include "engine/audio/crowd_sounds.h"

#include <cmath>
#include <vector>

#include "engine/audio/babble_voice.h"
#include "engine/audio/biquad.h"
#include "engine/audio/signal.h"
#include "engine/audio/synth_random.h"
#include "engine/core/mathf.h"

namespace engine {

namespace {

constexpr float kRate = static_cast<float>(CrowdSounds::kSampleRate);
constexpr float kCrossfade = 1.0f;

// A loudspeaker far away: no lows, no highs, two echoes off the stands.
class Loudspeaker {
 public:
  Loudspeaker()
      : low_(Biquad::HighPass(320.0f, 0.7f, kRate)),
        high_(Biquad::LowPass(3000.0f, 0.7f, kRate)),
        echo_(static_cast<std::size_t>(0.23f * kRate), 0.0f) {}

  float Process(float x) {
    float dry = high_.Process(low_.Process(x));
    std::size_t n = echo_.size();
    // The oldest slot, at_, is 5071 frames back; this one is 2425 back. Adding n first keeps the
    // unsigned index from wrapping below zero.
    float near = echo_[(at_ + n - static_cast<std::size_t>(0.11f * kRate)) % n];
    float far = echo_[at_];
    float out = dry + 0.35f * near + 0.25f * far;
    // Stored only after far is read from the same slot. Feeding 0.3 of it back makes later repeats
    // shrink: 0.3, 0.09, 0.027.
    echo_[at_] = dry + 0.3f * far;
    at_ = (at_ + 1) % n;
    return out;
  }

 private:
  Biquad low_, high_;
  std::vector<float> echo_;
  std::size_t at_ = 0;
};

}  // namespace

ClipRef CrowdSounds::Commentary() {
  SynthRandom rng(0xC0FFEEu);
  BabbleVoice commentator(0xC0FFEF, 118.0f, 5.5f, 0.35f, kRate);
  std::vector<BabbleVoice> crowd;
  for (int k = 0; k < 4; ++k) {
    crowd.emplace_back(0xC0F000u + static_cast<unsigned>(k), rng.Range(100.0f, 230.0f),
                       rng.Range(4.0f, 6.0f), 0.1f, kRate);
  }
  Loudspeaker speaker;
  Biquad murmurLow = Biquad::BandPass(450.0f, 0.8f, kRate);
  Biquad murmurHigh = Biquad::BandPass(1100.0f, 1.0f, kRate);
  Biquad crowdMuffle = Biquad::LowPass(1800.0f, 0.7f, kRate);

  std::vector<float> out =
      Signal::RenderLoop(kLoopSeconds, kCrossfade, kSampleRate, [&](std::size_t, float t) {
        float talk = 0.0f;
        for (BabbleVoice& voice : crowd) talk += voice.Next();
        float noise = rng.Bipolar();
        // The crowd's level rises and falls over tens of seconds.
        float swell =
            0.75f + 0.25f * std::sin(2.0f * kPi * t / 25.0f) * std::sin(2.0f * kPi * t / 7.0f);
        // swell stays between 0.5 and 1 and scales the noise alone, not the voices.
        float murmur =
            swell * (0.2f * murmurLow.Process(noise) + 0.1f * murmurHigh.Process(noise)) +
            0.3f * crowdMuffle.Process(talk);
        return speaker.Process(commentator.Next()) + 0.8f * murmur;
      });
  return Signal::ToClip("fondCommentaires", kSampleRate, std::move(out), 0.8f);
}

}  // namespace engine
