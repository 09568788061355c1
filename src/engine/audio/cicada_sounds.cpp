/*
 * Synthesises the loop by summing five randomly tuned insects and a filtered noise background for
 * each sample. The insects are drawn first, then the render callback advances their filters and
 * the shared generator in time order. The fixed seed and the order of draws together decide the
 * result, so an extra draw alters the whole sound.
 */
#include "engine/audio/cicada_sounds.h"

#include <array>
#include <cmath>

#include "engine/audio/biquad.h"
#include "engine/audio/signal.h"
#include "engine/audio/synth_random.h"
#include "engine/core/mathf.h"

namespace engine {

namespace {

constexpr float kRate = static_cast<float>(CicadaSounds::kSampleRate);
// Seconds of overlap handed to RenderLoop.
constexpr float kCrossfade = 0.5f;

// One insect's settings plus its own resonator, whose state carries over from sample to sample.
struct Insect {
  Biquad tymbal;
  float clicksPerSecond;
  float pulsesPerSecond;  // whole pulses per loop
  float duty;
  float swellsPerLoop;  // whole swells per loop
  float level;
  float phase;
};

}  // namespace

ClipRef CicadaSounds::Cicadas() {
  SynthRandom rng(0xC16A1Eu);
  // Pulse rates in whole pulses per loop (48, 60, 72, 90, 42 over 12 s).
  constexpr std::array<float, 5> kPulses = {4.0f, 5.0f, 6.0f, 7.5f, 3.5f};
  std::vector<Insect> insects;
  for (std::size_t k = 0; k < kPulses.size(); ++k) {
    // k % 3 gives the five insects 1, 2, 3, 1 and 2 swells per loop.
    insects.push_back({Biquad::BandPass(rng.Range(4300.0f, 6200.0f), 14.0f, kRate),
                       rng.Range(180.0f, 420.0f), kPulses[k], rng.Range(0.45f, 0.8f),
                       static_cast<float>(1 + k % 3), rng.Range(0.4f, 1.0f), rng.Value()});
  }
  Biquad chorus = Biquad::BandPass(5200.0f, 2.5f, kRate);
  Biquad chorusLow = Biquad::BandPass(4100.0f, 3.0f, kRate);

  std::vector<float> out =
      Signal::RenderLoop(kLoopSeconds, kCrossfade, kSampleRate, [&](std::size_t, float t) {
        // Being a fraction of the loop, this brings whole-numbered swells back to their starting
        // point at the end.
        float loopPhase = t / kLoopSeconds;
        float sum = 0.0f;
        for (Insect& insect : insects) {
          // A chance per sample: 300 clicks a second at 22050 Hz is about 0.0136, so clicks fall
          // irregularly around that average.
          float click = rng.Value() < insect.clicksPerSecond / kRate ? 1.0f : 0.0f;
          float swell = 0.6f + 0.4f * std::sin(2.0f * kPi *
                                               (insect.swellsPerLoop * loopPhase + insect.phase));
          // 0..1 inside a pulse with soft edges, 0 between pulses.
          float pulse = insect.pulsesPerSecond * t + insect.phase;
          float edge = 0.2f * insect.duty;
          float gate = Signal::Envelope(pulse - std::floor(pulse), insect.duty, edge, edge);
          // The resonator runs even while the gate is closed, so its ringing continues underneath
          // and is not frozen between pulses.
          sum += insect.level * swell * gate * insect.tymbal.Process(click);
        }
        float noise = rng.Bipolar();
        float distant = 0.6f + 0.4f * std::sin(2.0f * kPi * loopPhase);
        // Both bands filter the same noise, and one slow swell per loop moves them together
        // between 0.2 and 1.
        sum += 0.03f * distant * (chorus.Process(noise) + chorusLow.Process(noise));
        return sum;
      });
  return Signal::ToClip("cigales", kSampleRate, std::move(out), 0.8f);
}

}  // namespace engine
