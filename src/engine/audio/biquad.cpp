/*
 * Computes the coefficients that Process() in the header runs on. Each builder takes the cosine
 * and alpha from ShapeOf() and divides by a0, so Process() needs no division. The feedback terms
 * a1_ and a2_ are stored with the sign that Process() subtracts.
 */
#include "engine/audio/biquad.h"

#include <algorithm>
#include <cmath>

#include "engine/core/mathf.h"

namespace engine {

namespace {
struct Shape {
  float cosw, alpha;
};

Shape ShapeOf(float frequency, float q, float sampleRate) {
  // Kept below Nyquist so a swept filter cannot blow up.
  float f = std::clamp(frequency, 10.0f, 0.45f * sampleRate);
  float w = 2.0f * kPi * f / sampleRate;
  // A higher q gives a smaller alpha and a narrower resonance; the floor avoids dividing by zero.
  return {std::cos(w), std::sin(w) / (2.0f * std::max(q, 0.05f))};
}
}  // namespace

Biquad Biquad::LowPass(float frequency, float q, float sampleRate) {
  Shape s = ShapeOf(frequency, q, sampleRate);
  float a0 = 1.0f + s.alpha;
  Biquad f;
  f.b1_ = (1.0f - s.cosw) / a0;
  // The three b terms sum to 1 + a1_ + a2_, so a constant input passes at gain 1.
  f.b0_ = f.b2_ = f.b1_ / 2.0f;
  f.a1_ = -2.0f * s.cosw / a0;
  f.a2_ = (1.0f - s.alpha) / a0;
  return f;
}

Biquad Biquad::HighPass(float frequency, float q, float sampleRate) {
  Shape s = ShapeOf(frequency, q, sampleRate);
  float a0 = 1.0f + s.alpha;
  Biquad f;
  // Here the b terms sum to zero, which blocks a constant input.
  f.b0_ = f.b2_ = (1.0f + s.cosw) / 2.0f / a0;
  f.b1_ = -(1.0f + s.cosw) / a0;
  f.a1_ = -2.0f * s.cosw / a0;
  f.a2_ = (1.0f - s.alpha) / a0;
  return f;
}

Biquad Biquad::BandPass(float frequency, float q, float sampleRate) {
  Biquad f;
  f.RetuneBandPass(frequency, q, sampleRate);
  return f;
}

void Biquad::RetuneBandPass(float frequency, float q, float sampleRate) {
  Shape s = ShapeOf(frequency, q, sampleRate);
  float a0 = 1.0f + s.alpha;
  // Only coefficients change, so a running filter can be retuned between samples.
  b0_ = s.alpha / a0;
  b1_ = 0.0f;
  b2_ = -s.alpha / a0;
  a1_ = -2.0f * s.cosw / a0;
  a2_ = (1.0f - s.alpha) / a0;
}

}  // namespace engine
