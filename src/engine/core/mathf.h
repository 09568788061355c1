// Scalar helpers shared by the math types and the game code.
#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>

namespace engine {

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDeg2Rad = kPi / 180.0f;
inline constexpr float kRad2Deg = 180.0f / kPi;

// Below the minimum gives the minimum, else above the maximum the maximum:
// with inverted bounds the answer is still one of them, never in between.
inline float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
inline float InverseLerp(float a, float b, float v) { return a == b ? 0.0f : Clamp01((v - a) / (b - a)); }
inline float Sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }
// Nearest whole number with halves to the even neighbour, whatever the
// floating-point rounding mode.
template <std::floating_point T>
T RoundHalfEven(T v) {
  if (std::fabs(v - std::trunc(v)) != T(0.5)) return std::round(v);
  return 2 * std::round(v / 2);
}
// To the nearest hundredth, half-way cases to the even hundredth.
inline float RoundHundredths(float v) { return static_cast<float>(RoundHalfEven(static_cast<double>(v) * 100) / 100); }

// Wraps an angle in degrees into [0, 360).
inline float WrapDegrees(float deg) {
  float r = std::fmod(deg, 360.0f);
  if (r < 0.0f) r += 360.0f;
  if (r >= 360.0f) r -= 360.0f;
  return r;
}

}  // namespace engine
