#include "engine/audio/interface_sounds.h"

#include <cmath>

#include "engine/audio/biquad.h"
#include "engine/audio/modal_bank.h"
#include "engine/audio/signal.h"
#include "engine/audio/synth_random.h"
#include "engine/core/mathf.h"

namespace engine {

namespace {

constexpr float kRate = static_cast<float>(InterfaceSounds::kSampleRate);

// Noise through a band whose centre moves from `from` toward `to` (Hz, on a
// log scale) as `travel` goes from 0 to 1 over the sound, under a
// bell-shaped swell; `tone` adds a sine gliding an octave and a half below
// the band.
template <typename Travel>
std::vector<float> Sweep(std::uint64_t seed, float length, float from, float to, float tone,
                         Travel travel) {
  SynthRandom rng(seed);
  // Two sections in a row, so the band's skirts fall steeply.
  Biquad band = Biquad::BandPass(from, 4.0f, kRate);
  Biquad band2 = Biquad::BandPass(from, 4.0f, kRate);
  float phase = 0.0f;
  return Signal::Render(length, InterfaceSounds::kSampleRate, [&](std::size_t, float t) {
    float x = t / length;
    float centre = from * std::pow(to / from, travel(x));
    band.RetuneBandPass(centre, 4.0f, kRate);
    band2.RetuneBandPass(centre, 4.0f, kRate);
    phase += 0.35f * centre / kRate;
    phase -= std::floor(phase);
    float swell = std::sin(kPi * x);
    return swell * swell *
           (band2.Process(band.Process(rng.Bipolar())) + tone * std::sin(2.0f * kPi * phase));
  });
}

float Straight(float x) { return x; }

}  // namespace

ClipRef InterfaceSounds::Click() {
  SynthRandom rng(0xC11Cu);
  Biquad snap = Biquad::BandPass(3200.0f, 1.2f, kRate);
  ModalBank body(kRate);
  body.AddMode(1900.0f, 1.0f, 0.012f);
  body.AddMode(4300.0f, 0.5f, 0.008f);
  std::vector<float> out = Signal::Render(0.03f, kSampleRate, [&](std::size_t i, float) {
    return snap.Process(Signal::Burst(rng, i, 90, 25.0f)) + 0.5f * body.Process(i == 0 ? 1.0f : 0.0f);
  });
  Signal::FadeOut(out, 0.005f, kSampleRate);
  return Signal::ToClip("click", kSampleRate, std::move(out));
}

ClipRef InterfaceSounds::Swoosh() {
  // Up and most of the way back down, like a hand sweeping past.
  auto pass = [](float x) { return std::sin(kPi * std::pow(x, 0.8f)) + 0.2f * x; };
  return Signal::ToClip("swoosh", kSampleRate, Sweep(0x5005Bu, 0.38f, 700.0f, 2600.0f, 0.0f, pass));
}

ClipRef InterfaceSounds::ZoomIn() {
  return Signal::ToClip("zoomIn", kSampleRate,
                        Sweep(0x2001u, 0.45f, 500.0f, 3200.0f, 0.06f, Straight));
}

ClipRef InterfaceSounds::ZoomOut() {
  return Signal::ToClip("zoomOut", kSampleRate,
                        Sweep(0x2002u, 0.45f, 3200.0f, 500.0f, 0.06f, Straight));
}

}  // namespace engine
