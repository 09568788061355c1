/*
 * Generates the voice one sample at a time through Next(), which counts down pauses and syllables
 * and asks StartSyllable() for more when both run out. StartSyllable() draws the length, vowel,
 * pitch and loudness, or opens a pause and a new phrase once the current one is used up. Retune()
 * then slides the filters toward the chosen vowel while Next() shapes the sound. All random
 * choices come from one generator, so adding or reordering draws changes everything that follows
 * for a given seed.
 */
#include "engine/audio/babble_voice.h"

#include <array>
#include <cmath>

#include "engine/audio/signal.h"

namespace engine {

namespace {

// Centre frequencies of the three formants, in Hz.
struct Vowel {
  float f1, f2, f3;
};

constexpr std::array<Vowel, 7> kVowels = {{{750, 1200, 2600},
                                           {450, 1900, 2600},
                                           {300, 2200, 3000},
                                           {480, 850, 2500},
                                           {320, 800, 2300},
                                           {580, 1750, 2550},
                                           {500, 1450, 2450}}};
// Samples between filter updates, which spares a sine and cosine per formant on each sample.
constexpr int kRetuneFrames = 64;

}  // namespace

BabbleVoice::BabbleVoice(std::uint64_t seed, float pitch, float syllablesPerSecond,
                         float liveliness, float sampleRate)
    : rng_(seed),
      sampleRate_(sampleRate),
      basePitch_(pitch),
      syllableRate_(syllablesPerSecond),
      liveliness_(liveliness),
      formant1_(Biquad::BandPass(500, 6, sampleRate)),
      formant2_(Biquad::BandPass(1500, 12, sampleRate)),
      formant3_(Biquad::BandPass(2500, 16, sampleRate)),
      hiss_(Biquad::BandPass(rng_.Range(3000, 4500), 1.5f, sampleRate)),
      pitch_(pitch) {
  // phraseSyllables_ is still 0, so the first StartSyllable() after this pause adds another pause
  // and opens the first phrase.
  pauseLeft_ = static_cast<int>(rng_.Range(0.1f, 1.0f) * sampleRate_);
}

void BabbleVoice::StartPhrase() {
  phraseLength_ = static_cast<int>(rng_.Range(4, 14));
  phraseSyllables_ = phraseLength_;
  accent_ = rng_.Value() < liveliness_ ? rng_.Range(1.15f, 1.45f) : 1.0f;
}

void BabbleVoice::StartSyllable() {
  if (phraseSyllables_ == 0) {
    pauseLeft_ = static_cast<int>(rng_.Range(0.25f, 1.4f) * sampleRate_);
    StartPhrase();
    return;
  }
  --phraseSyllables_;
  // At 4 syllables a second and 22050 Hz this gives about 3858 to 7166 samples.
  syllableLength_ = static_cast<int>(rng_.Range(0.7f, 1.3f) * sampleRate_ / syllableRate_);
  syllableLeft_ = syllableLength_;
  consonantLength_ =
      rng_.Value() < 0.6f ? static_cast<int>(rng_.Range(0.015f, 0.05f) * sampleRate_) : 0;
  // The modulo keeps the index in range should the product round up to the table size.
  const Vowel& v =
      kVowels[static_cast<std::size_t>(rng_.Value() * kVowels.size()) % kVowels.size()];
  target1_ = v.f1;
  target2_ = v.f2;
  target3_ = v.f3;
  // Phrases fall in pitch toward their end; some syllables stand out.
  float through = 1.0f - static_cast<float>(phraseSyllables_) / static_cast<float>(phraseLength_);
  // In a phrase of 5 syllables, `through` goes from 0.2 to 1, so the factor falls from 1.05 to
  // 0.85 before the random spread.
  pitch_ = basePitch_ * accent_ * (1.1f - 0.25f * through) * rng_.Range(0.95f, 1.08f);
  loudness_ = rng_.Value() < liveliness_ * 0.5f ? rng_.Range(1.1f, 1.4f) : rng_.Range(0.6f, 1.0f);
}

// Each call closes a fifth of the remaining gap: from 500 toward 750, f1_ goes to 550, then 590.
// Dividing each centre by a fixed width in Hz keeps the bandwidth steady as the centre moves.
void BabbleVoice::Retune() {
  // The mouth moves smoothly: formants glide toward the syllable's vowel.
  f1_ += 0.2f * (target1_ - f1_);
  f2_ += 0.2f * (target2_ - f2_);
  f3_ += 0.2f * (target3_ - f3_);
  formant1_.RetuneBandPass(f1_, f1_ / 90.0f, sampleRate_);
  formant2_.RetuneBandPass(f2_, f2_ / 110.0f, sampleRate_);
  formant3_.RetuneBandPass(f3_, f3_ / 160.0f, sampleRate_);
}

float BabbleVoice::Next() {
  if (pauseLeft_ > 0) {
    --pauseLeft_;
    return 0.0f;
  }
  if (syllableLeft_ <= 0) {
    StartSyllable();
    return 0.0f;
  }
  if (--retuneCountdown_ <= 0) {
    Retune();
    retuneCountdown_ = kRetuneFrames;
  }
  // `at` runs from 0 to syllableLength_ - 1, so x stays below 1.
  int at = syllableLength_ - syllableLeft_--;
  float x = static_cast<float>(at) / static_cast<float>(syllableLength_);
  float envelope = loudness_ * Signal::Envelope(x, 1.0f, 0.2f, 0.3f);

  phase_ += pitch_ / sampleRate_;
  phase_ -= std::floor(phase_);
  // A falling saw, softened: roughly the spectrum of the glottis.
  tilt_ += 0.5f * ((1.0f - 2.0f * phase_) - tilt_);
  float source = tilt_ + 0.05f * rng_.Bipolar();
  float voiced = formant1_.Process(source) + 1.2f * formant2_.Process(source) +
                 0.8f * formant3_.Process(source);
  float consonant = at < consonantLength_ ? 0.5f * hiss_.Process(rng_.Bipolar()) : 0.0f;
  // The consonant dims the voiced part and is added outside the envelope, so the syllable's soft
  // attack does not swallow it.
  return envelope * (at < consonantLength_ ? 0.3f * voiced : voiced) + consonant;
}

}  // namespace engine
