/*
 * Builds two short signals from oscillators whose phase is accumulated sample by sample, then
 * shaped by filters and an envelope. Both are normalised at the end, so the levels inside set
 * balance, not loudness.
 */
#include "engine/audio/signal_sounds.h"

#include <cmath>

#include "engine/audio/biquad.h"
#include "engine/audio/signal.h"
#include "engine/audio/synth_random.h"
#include "engine/core/mathf.h"

namespace engine {

namespace {

constexpr float kRate = static_cast<float>(SignalSounds::kSampleRate);

}  // namespace

ClipRef SignalSounds::Whistle() {
  constexpr float kLength = 0.85f;
  SynthRandom rng(0x5F1u);
  Biquad breath = Biquad::BandPass(3100.0f, 3.0f, kRate);
  float phase = 0.0f;
  std::vector<float> out = Signal::Render(kLength, kSampleRate, [&](std::size_t, float t) {
    // The pea spins a little faster as the blast settles.
    float warble = std::sin(2.0f * kPi * (28.0f * t + 6.0f * t * t));
    // Swings between 2910 and 3190 Hz, at a rate that climbs from 28 to about 38 times a second by
    // the end.
    float frequency = 3050.0f + 140.0f * warble;
    // Summing frequency keeps the wave continuous while the pitch moves; dropping whole cycles
    // keeps the float small and precise.
    phase += frequency / kRate;
    phase -= std::floor(phase);
    float tone = std::sin(2.0f * kPi * phase) + 0.12f * std::sin(4.0f * kPi * phase);
    float amplitude = Signal::Envelope(t, kLength, 0.02f, 0.06f) * (0.8f + 0.2f * warble);
    return amplitude * (tone + 0.25f * breath.Process(rng.Bipolar()));
  });
  return Signal::ToClip("sifflet", kSampleRate, std::move(out));
}

ClipRef SignalSounds::Horn() {
  constexpr float kLength = 0.42f;
  Biquad low = Biquad::BandPass(330.0f, 4.0f, kRate);
  Biquad mid = Biquad::BandPass(850.0f, 5.0f, kRate);
  Biquad high = Biquad::BandPass(2300.0f, 6.0f, kRate);
  Biquad body = Biquad::LowPass(4000.0f, 0.7f, kRate);
  float phase = 0.0f;
  std::vector<float> out = Signal::Render(kLength, kSampleRate, [&](std::size_t, float t) {
    // "pou" then "et": pitch steps up and the mouth opens half way through.
    float opening = 1.0f / (1.0f + std::exp(-(t - 0.17f) / 0.02f));
    // opening is 0.12 at 0.13 s, 0.5 at 0.17 s and 0.88 at 0.21 s, so the pitch slides from about
    // 370 to 450 Hz.
    float frequency = 370.0f + 80.0f * opening + 6.0f * std::sin(2.0f * kPi * 9.0f * t);
    phase += frequency / kRate;
    phase -= std::floor(phase);
    // The reed closes for a third of each cycle: a narrow pulse, rich in harmonics.
    float reed = phase < 0.33f ? 1.0f : -0.5f;
    // The two lower resonances move to 600 and 1800 Hz, while the third stays at 2300.
    float f1 = 330.0f + 270.0f * opening;
    float f2 = 850.0f + 950.0f * opening;
    low.RetuneBandPass(f1, 4.0f, kRate);
    mid.RetuneBandPass(f2, 5.0f, kRate);
    // The pulse averages about zero (0.33 - 0.67 * 0.5), so it carries almost no constant offset.
    float source = body.Process(reed);
    float voiced = low.Process(source) + 0.8f * mid.Process(source) + 0.3f * high.Process(source);
    return Signal::Envelope(t, kLength, 0.015f, 0.05f) * voiced;
  });
  return Signal::ToClip("pouet", kSampleRate, std::move(out));
}

}  // namespace engine
