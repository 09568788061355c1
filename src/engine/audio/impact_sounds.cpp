#include "engine/audio/impact_sounds.h"

#include <array>
#include <cmath>

#include "engine/audio/biquad.h"
#include "engine/audio/modal_bank.h"
#include "engine/audio/signal.h"
#include "engine/audio/synth_random.h"
#include "engine/core/mathf.h"

namespace engine {

namespace {

constexpr float kRate = static_cast<float>(ImpactSounds::kSampleRate);

// Mode ratios of a hollow steel ball, lowest first (roughly: shell modes
// crowd together and are far from harmonic).
constexpr std::array<float, 8> kBallModes = {1.0f, 1.47f, 2.09f, 2.63f, 3.41f, 4.22f, 5.07f, 6.3f};

struct Balls {
  float lowest, highest;   // range of the first ball's fundamental, Hz
  float ringMin, ringMax;  // decay of the lowest mode, seconds
  float detuneMax;         // how far the second ball sits above the first
  float secondLevel;
};

// Adds the modes of one ball around `fundamental`; higher modes die sooner.
void AddBall(ModalBank& bank, SynthRandom& rng, float fundamental, float ring, float level) {
  for (float mode : kBallModes) {
    float ratio = mode * rng.Range(0.98f, 1.02f);
    float amplitude = level * rng.Range(0.5f, 1.0f) / std::pow(ratio, 0.6f);
    bank.AddMode(fundamental * ratio, amplitude, ring / std::pow(ratio, 0.9f));
  }
}

// Two balls ringing together, slightly apart in pitch so that they beat.
ModalBank TwoBalls(SynthRandom& rng, const Balls& b) {
  ModalBank bank(kRate);
  float f0 = rng.Range(b.lowest, b.highest);
  AddBall(bank, rng, f0, rng.Range(b.ringMin, b.ringMax), 1.0f);
  AddBall(bank, rng, f0 * rng.Range(1.02f, b.detuneMax), rng.Range(b.ringMin, b.ringMax) * 0.9f,
          b.secondLevel);
  return bank;
}

// A half-sine contact pulse `width` frames long; shorter is harder and brighter.
float ContactPulse(std::size_t frame, std::size_t width) {
  if (frame >= width) return 0.0f;
  return std::sin(kPi * (static_cast<float>(frame) + 0.5f) / static_cast<float>(width));
}

}  // namespace

ClipRef ImpactSounds::Clang(int variant) {
  SynthRandom rng(0xC1A6u + static_cast<unsigned>(variant) * 7919u);
  ModalBank balls = TwoBalls(rng, {2500.0f, 3200.0f, 0.35f, 0.55f, 1.06f, 0.8f});
  std::size_t width = 5 + static_cast<std::size_t>(variant % 3);
  Biquad tick = Biquad::HighPass(2500.0f, 0.7f, kRate);
  std::vector<float> out = Signal::Render(0.6f, kSampleRate, [&](std::size_t i, float) {
    return balls.Process(ContactPulse(i, width)) + 0.15f * tick.Process(Signal::Burst(rng, i, 130, 30.0f));
  });
  Signal::FadeOut(out, 0.05f, kSampleRate);
  return Signal::ToClip("clang" + std::to_string(variant + 1), kSampleRate, std::move(out));
}

ClipRef ImpactSounds::Carreau(int variant) {
  SynthRandom rng(0xCA22Eu + static_cast<unsigned>(variant) * 104729u);
  ModalBank balls = TwoBalls(rng, {2200.0f, 2900.0f, 0.5f, 0.7f, 1.08f, 1.0f});
  // The struck ball's mass against the ground: a short low thud.
  ModalBank thud(kRate);
  thud.AddMode(rng.Range(95.0f, 130.0f), 1.0f, 0.12f);
  thud.AddMode(rng.Range(210.0f, 260.0f), 0.5f, 0.08f);
  std::size_t width = 2 + static_cast<std::size_t>(variant % 2);
  Biquad crack = Biquad::BandPass(rng.Range(3500.0f, 5000.0f), 0.6f, kRate);
  float crackDecay = rng.Range(200.0f, 320.0f);
  std::vector<float> out = Signal::Render(0.9f, kSampleRate, [&](std::size_t i, float) {
    return balls.Process(2.0f * ContactPulse(i, width)) +
           0.9f * crack.Process(Signal::Burst(rng, i, 2500, crackDecay)) +
           0.03f * thud.Process(ContactPulse(i, 60));
  });
  Signal::FadeOut(out, 0.08f, kSampleRate);
  return Signal::ToClip("carreau" + std::to_string(variant + 1), kSampleRate, std::move(out));
}

}  // namespace engine
