#include "engine/audio/gravel_sounds.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/gravel_crunch.h"
#include "engine/audio/modal_bank.h"
#include "engine/audio/signal.h"
#include "engine/audio/synth_random.h"
#include "engine/core/mathf.h"

namespace engine {

namespace {
constexpr float kRate = static_cast<float>(GravelSounds::kSampleRate);
}  // namespace

ClipRef GravelSounds::Roll(int variant) {
  SynthRandom rng(0x6A7E1u + static_cast<unsigned>(variant) * 6007u);
  constexpr float kLoop = 2.5f;
  constexpr float kCrossfade = 0.25f;
  // Whole turns over the loop, so the rumble's swell meets itself at the join.
  float turnsPerSecond = std::round(rng.Range(3.0f, 6.0f) * kLoop) / kLoop;
  float grains = rng.Range(700.0f, 1300.0f);
  GravelCrunch crunch(0x6A7E2u + static_cast<unsigned>(variant), kRate);

  std::vector<float> out =
      Signal::RenderLoop(kLoop, kCrossfade, kSampleRate, [&](std::size_t, float t) {
        float turn = t * turnsPerSecond;
        // A ball is never quite round: the grain rate wobbles with its turn.
        float rate = grains * (1.0f + 0.3f * std::sin(2.0f * kPi * turn + 1.0f));
        return crunch.Next(rate, turn);
      });
  // The game plays a roll once, not looped: it comes in and dies away
  // without a click at either end.
  constexpr float kAttack = 0.005f, kRelease = 0.25f;
  const float length = static_cast<float>(out.size()) / kRate;
  for (std::size_t i = 0; i < out.size(); ++i)
    out[i] *= Signal::Envelope(static_cast<float>(i) / kRate, length, kAttack, kRelease);
  return Signal::ToClip("roule" + std::to_string(variant + 1), kSampleRate, std::move(out), 0.8f);
}

ClipRef GravelSounds::IntroRoll() {
  constexpr float kLength = 2.4f;
  constexpr float kStop = 2.1f;
  SynthRandom rng(0x1A7E0u);
  GravelCrunch crunch(0x1A7E1u, kRate);
  // The landing: the ball's weight on the ground.
  ModalBank landing(kRate);
  landing.AddMode(85.0f, 1.0f, 0.2f);
  landing.AddMode(190.0f, 0.4f, 0.12f);

  float turn = 0.0f;
  std::vector<float> out = Signal::Render(kLength, kSampleRate, [&](std::size_t i, float t) {
    // Speed falls evenly to rest, as under rolling friction.
    float speed = std::max(0.0f, 1.0f - t / kStop);
    turn += 5.0f * speed / kRate;
    float splash = t < 0.12f ? 6000.0f * (1.0f - t / 0.12f) : 0.0f;
    float grains = 1100.0f * speed + splash;
    float impact = i < 200 ? 0.02f * rng.Bipolar() : 0.0f;
    return crunch.Next(grains, turn) * std::sqrt(speed + 0.02f) + 0.2f * landing.Process(impact);
  });
  Signal::FadeOut(out, 0.1f, kSampleRate);
  return Signal::ToClip("rouleIntro", kSampleRate, std::move(out));
}

}  // namespace engine
