// A second-order filter section (low-pass, high-pass, band-pass), the
// basic colouring step of the clip synthesis.
#pragma once

namespace engine {

class Biquad {
 public:
  static Biquad LowPass(float frequency, float q, float sampleRate);
  static Biquad HighPass(float frequency, float q, float sampleRate);
  // Peak gain 1 at the centre frequency.
  static Biquad BandPass(float frequency, float q, float sampleRate);

  float Process(float x) {
    float y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return y;
  }
  // Moves the band-pass centre without losing the filter's state.
  void RetuneBandPass(float frequency, float q, float sampleRate);

 private:
  Biquad() = default;

  float b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  float x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

}  // namespace engine
