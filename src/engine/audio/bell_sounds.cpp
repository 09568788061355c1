#include "engine/audio/bell_sounds.h"

#include <array>
#include <cmath>
#include <span>

#include "engine/audio/modal_bank.h"
#include "engine/audio/signal.h"
#include "engine/core/mathf.h"

namespace engine {

namespace {

constexpr float kRate = static_cast<float>(BellSounds::kSampleRate);

struct Partial {
  float ratio, amplitude, decay;
};

// A free bar (chimes, doorbells): 1, 2.76, 5.40, 8.93.
constexpr std::array<Partial, 4> kBar = {
    {{1.0f, 1.0f, 1.0f}, {2.756f, 0.5f, 0.45f}, {5.404f, 0.25f, 0.2f}, {8.933f, 0.1f, 0.1f}}};
// A thin disc (a coin), its modes close together so that they beat.
constexpr std::array<Partial, 6> kDisc = {{{1.0f, 1.0f, 1.0f},
                                           {1.013f, 0.8f, 0.9f},
                                           {1.73f, 0.6f, 0.6f},
                                           {2.33f, 0.45f, 0.45f},
                                           {2.98f, 0.3f, 0.3f},
                                           {3.6f, 0.2f, 0.2f}}};

// One struck note with its partials; `ring` scales every decay.
ModalBank Note(std::span<const Partial> partials, float fundamental, float ring) {
  ModalBank bank(kRate);
  for (const Partial& p : partials)
    bank.AddMode(fundamental * p.ratio, p.amplitude, ring * p.decay);
  return bank;
}

// Strikes each note at its time and lets them all ring.
std::vector<float> Play(std::span<ModalBank> notes, std::span<const float> times, float length) {
  std::vector<std::size_t> strikes;
  for (float t : times) strikes.push_back(static_cast<std::size_t>(t * kRate));
  std::vector<float> out =
      Signal::Render(length, BellSounds::kSampleRate, [&](std::size_t i, float) {
        float sum = 0.0f;
        for (std::size_t k = 0; k < notes.size(); ++k)
          sum += notes[k].Process(i == strikes[k] ? 1.0f : 0.0f);
        return sum;
      });
  Signal::FadeOut(out, 0.05f, BellSounds::kSampleRate);
  return out;
}

}  // namespace

ClipRef BellSounds::Coin() {
  constexpr float kLength = 1.1f;
  std::array<ModalBank, 1> note = {Note(kDisc, 3950.0f, 0.9f)};
  std::array<float, 1> at = {0.0f};
  std::vector<float> out = Play(note, at, kLength);
  // The flipped coin spins: its ring flutters, slower and slower.
  for (std::size_t i = 0; i < out.size(); ++i) {
    float t = static_cast<float>(i) / kRate;
    out[i] *= 0.7f + 0.3f * std::cos(2.0f * kPi * (18.0f * t - 5.0f * t * t));
  }
  return Signal::ToClip("coin", kSampleRate, std::move(out));
}

ClipRef BellSounds::Cling() {
  // G6 with a quieter D7 just after: bright and short.
  std::array<ModalBank, 2> notes = {Note(kBar, 1568.0f, 0.7f), Note(kBar, 2349.0f, 0.5f)};
  std::array<float, 2> at = {0.0f, 0.06f};
  return Signal::ToClip("cling", kSampleRate, Play(notes, at, 0.8f));
}

ClipRef BellSounds::DingDong() {
  // E5 then C5, the doorbell's falling third.
  std::array<ModalBank, 2> notes = {Note(kBar, 659.3f, 1.6f), Note(kBar, 523.3f, 1.8f)};
  std::array<float, 2> at = {0.0f, 0.5f};
  return Signal::ToClip("dingDong", kSampleRate, Play(notes, at, 2.0f));
}

ClipRef BellSounds::NewRoom() {
  // A quick rising A5, E6, A6: something new has arrived.
  std::array<ModalBank, 3> notes = {Note(kBar, 880.0f, 0.5f), Note(kBar, 1318.5f, 0.5f),
                                    Note(kBar, 1760.0f, 0.6f)};
  std::array<float, 3> at = {0.0f, 0.09f, 0.18f};
  return Signal::ToClip("sonClient", kSampleRate, Play(notes, at, 0.8f));
}

}  // namespace engine
