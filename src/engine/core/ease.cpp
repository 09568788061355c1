/*
 * Builds the easing family from a few "in" curves: Out and InOut mirror them, so a new family
 * needs just one formula. ApplyEase settles the range and the end points before it picks a curve,
 * and EaseFromName turns loosely written names into the enum.
 */
#include "engine/core/ease.h"

#include <array>
#include <cctype>
#include <cmath>
#include <string>
#include <utility>

#include "engine/core/mathf.h"

namespace engine {

namespace {

// Four arcs of one parabola, shifted so that they join at height 1. For t = 0.5 the second
// applies: t becomes about -0.045 and the result is 0.0156 + 0.75 = 0.766.
float OutBounce(float t) {
  const float n = 7.5625f, d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) { t -= 1.5f / d; return n * t * t + 0.75f; }
  if (t < 2.5f / d) { t -= 2.25f / d; return n * t * t + 0.9375f; }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

// In-out from an "in" curve: first half accelerates, second half mirrors it.
template <typename F>
float InOut(F in, float t) {
  // With quad, 0.25 gives 0.5² / 2 = 0.125 and 0.75 gives 1 - 0.125 = 0.875. The halves meet at
  // 0.5 because in(1) is 1.
  return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

// Runs the curve backwards and upside down: quad at 0.25 gives 1 - 0.75² = 0.4375, a fast start
// with a slow end.
template <typename F>
float Out(F in, float t) { return 1 - in(1 - t); }

float InPow(float t, int p) { return std::pow(t, static_cast<float>(p)); }
// The power alone would give 2^-10 at t = 0, hence the separate case.
float InExpo(float t) { return t <= 0 ? 0 : std::pow(2.0f, 10 * t - 10); }
float InSine(float t) { return 1 - std::cos(t * kPi / 2); }
// The max keeps the root's argument from going negative.
float InCirc(float t) { return 1 - std::sqrt(std::max(0.0f, 1 - t * t)); }
// Dips below zero before rising, about -0.088 at t = 0.5, so callers must accept results outside
// [0, 1].
float InBack(float t) { const float c = 1.70158f; return (c + 1) * t * t * t - c * t * t; }
float InElastic(float t) {
  // The ends are fixed by hand, as the formula does not reach zero at t = 0.
  if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
  return -std::pow(2.0f, 10 * t - 10) * std::sin((t * 10 - 10.75f) * (2 * kPi / 3));
}
// Here the "out" form is the basic one and the "in" form is its mirror.
float InBounce(float t) { return 1 - OutBounce(1 - t); }

}  // namespace

float ApplyEase(Ease e, float t) {
  t = Clamp01(t);
  // Returns the ends exactly, free of the rounding in the curves.
  if (t == 0 || t == 1) return t;
  auto quad = [](float x) { return InPow(x, 2); };
  auto cubic = [](float x) { return InPow(x, 3); };
  auto quart = [](float x) { return InPow(x, 4); };
  auto quint = [](float x) { return InPow(x, 5); };
  switch (e) {
    case Ease::Linear: return t;
    case Ease::InQuad: return quad(t);
    case Ease::OutQuad: return Out(quad, t);
    case Ease::InOutQuad: return InOut(quad, t);
    case Ease::InCubic: return cubic(t);
    case Ease::OutCubic: return Out(cubic, t);
    case Ease::InOutCubic: return InOut(cubic, t);
    case Ease::InQuart: return quart(t);
    case Ease::OutQuart: return Out(quart, t);
    case Ease::InOutQuart: return InOut(quart, t);
    case Ease::InQuint: return quint(t);
    case Ease::OutQuint: return Out(quint, t);
    case Ease::InOutQuint: return InOut(quint, t);
    case Ease::InExpo: return InExpo(t);
    case Ease::OutExpo: return Out(InExpo, t);
    case Ease::InOutExpo: return InOut(InExpo, t);
    case Ease::InSine: return InSine(t);
    case Ease::OutSine: return Out(InSine, t);
    case Ease::InOutSine: return InOut(InSine, t);
    case Ease::InCirc: return InCirc(t);
    case Ease::OutCirc: return Out(InCirc, t);
    case Ease::InOutCirc: return InOut(InCirc, t);
    case Ease::InBack: return InBack(t);
    case Ease::OutBack: return Out(InBack, t);
    case Ease::InOutBack: return InOut(InBack, t);
    case Ease::InElastic: return InElastic(t);
    case Ease::OutElastic: return Out(InElastic, t);
    case Ease::InOutElastic: return InOut(InElastic, t);
    case Ease::InBounce: return InBounce(t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce: return InOut(InBounce, t);
  }
  // Reached only by a value that is none of the enumerators, which then acts as linear.
  return t;
}

std::optional<Ease> EaseFromName(std::string_view name) {
  // Keys must be in the form the loop below yields, lower case without separators, or they can
  // never match.
  static const std::array<std::pair<const char*, Ease>, 31> kNames = {{
      {"linear", Ease::Linear},
      {"easeinquad", Ease::InQuad}, {"easeoutquad", Ease::OutQuad}, {"easeinoutquad", Ease::InOutQuad},
      {"easeincubic", Ease::InCubic}, {"easeoutcubic", Ease::OutCubic}, {"easeinoutcubic", Ease::InOutCubic},
      {"easeinquart", Ease::InQuart}, {"easeoutquart", Ease::OutQuart}, {"easeinoutquart", Ease::InOutQuart},
      {"easeinquint", Ease::InQuint}, {"easeoutquint", Ease::OutQuint}, {"easeinoutquint", Ease::InOutQuint},
      {"easeinexpo", Ease::InExpo}, {"easeoutexpo", Ease::OutExpo}, {"easeinoutexpo", Ease::InOutExpo},
      {"easeinsine", Ease::InSine}, {"easeoutsine", Ease::OutSine}, {"easeinoutsine", Ease::InOutSine},
      {"easeincirc", Ease::InCirc}, {"easeoutcirc", Ease::OutCirc}, {"easeinoutcirc", Ease::InOutCirc},
      {"easeinback", Ease::InBack}, {"easeoutback", Ease::OutBack}, {"easeinoutback", Ease::InOutBack},
      {"easeinelastic", Ease::InElastic}, {"easeoutelastic", Ease::OutElastic},
      {"easeinoutelastic", Ease::InOutElastic},
      {"easeinbounce", Ease::InBounce}, {"easeoutbounce", Ease::OutBounce}, {"easeinoutbounce", Ease::InOutBounce},
  }};
  std::string key;
  // "Ease-Out_Expo" becomes "easeoutexpo". The cast to unsigned char matters because tolower is
  // undefined for negative values other than EOF.
  for (char c : name)
    if (c != '_' && c != '-' && c != ' ') key += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // The match is on the whole key: "linear" is found, "easeLinear" is not.
  for (const auto& [n, e] : kNames)
    if (key == n) return e;
  return std::nullopt;
}

}  // namespace engine
