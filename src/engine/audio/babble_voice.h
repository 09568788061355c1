// A voice that talks without words: a buzzing glottal source through three
// formant filters gliding from vowel to vowel, in syllables with consonant
// noise, grouped into phrases whose pitch falls toward their end, with
// pauses between. Heard from afar it passes for speech.
#pragma once

#include <cstdint>

#include "engine/audio/biquad.h"
#include "engine/audio/synth_random.h"

namespace engine {

class BabbleVoice {
 public:
  // `pitch` in Hz; `liveliness` 0..1 makes pitch jumps and loud syllables likelier.
  BabbleVoice(std::uint64_t seed, float pitch, float syllablesPerSecond, float liveliness,
              float sampleRate);

  float Next();

 private:
  void StartSyllable();
  void StartPhrase();
  void Retune();

  SynthRandom rng_;
  float sampleRate_;
  float basePitch_, syllableRate_, liveliness_;
  Biquad formant1_, formant2_, formant3_, hiss_;
  float f1_ = 500, f2_ = 1500, f3_ = 2500;
  float target1_ = 500, target2_ = 1500, target3_ = 2500;
  float phase_ = 0, tilt_ = 0;
  float pitch_ = 0, accent_ = 1;
  int syllableLeft_ = 0, syllableLength_ = 1, consonantLength_ = 0;
  int phraseSyllables_ = 0, phraseLength_ = 1, pauseLeft_ = 0;
  float loudness_ = 1;
  int retuneCountdown_ = 0;
};

}  // namespace engine
