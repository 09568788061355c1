// Whole-buffer steps shared by the clip recipes.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace engine {

class SynthRandom;

class Signal {
 public:
  // Frames for this many seconds.
  static int Frames(float seconds, int sampleRate);
  // A buffer of `seconds` whose every sample is sample(index, time in seconds).
  template <typename Sample>
  static std::vector<float> Render(float seconds, int sampleRate, Sample sample) {
    std::vector<float> out(static_cast<std::size_t>(Frames(seconds, sampleRate)));
    for (std::size_t i = 0; i < out.size(); ++i) {
      out[i] = sample(i, static_cast<float>(i) / static_cast<float>(sampleRate));
    }
    return out;
  }
  // A seamless loop of `seconds`, rendered `crossfade` seconds longer and
  // folded (see MakeLoop).
  template <typename Sample>
  static std::vector<float> RenderLoop(float seconds, float crossfade, int sampleRate,
                                       Sample sample) {
    std::vector<float> out = Render(seconds + crossfade, sampleRate, sample);
    MakeLoop(out, Frames(crossfade, sampleRate));
    return out;
  }
  // Rises over `attack`, holds, falls over `release` to end at `length`
  // (all in seconds); 0 outside.
  static float Envelope(float t, float length, float attack, float release);
  // Noise falling by e every `decay` frames, cut after `frames`; draws from
  // `rng` only before the cut.
  static float Burst(SynthRandom& rng, std::size_t frame, std::size_t frames, float decay);
  // Scales the buffer so that its largest sample is `peak`.
  static void Normalize(std::vector<float>& samples, float peak);
  // Fades the last `seconds` out to zero.
  static void FadeOut(std::vector<float>& samples, float seconds, int sampleRate);
  // Turns a buffer of length L + X into a seamless loop of length L: the
  // first X samples become an equal-power crossfade from the tail (which
  // continues sample L - 1) into the head.
  static void MakeLoop(std::vector<float>& samples, int crossfadeFrames);
  // A mono clip normalised to `peak`.
  static ClipRef ToClip(std::string name, int sampleRate, std::vector<float> samples,
                        float peak = 0.9f);
};

}  // namespace engine
