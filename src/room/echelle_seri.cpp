/*
 * Converts floats to scaled int32 record values and back, so 1.5 at scale 1000 travels as 1500.
 */
#include "room/echelle_seri.h"

#include <cmath>
#include <limits>

#include "engine/core/mathf.h"

namespace game {

std::int32_t VersEntier(float value, EchelleSeri echelle) {
  const float rounded = engine::RoundHalfEven(value * echelle.vers);
  if (std::isnan(rounded)) return 0;
  constexpr float kTwoTo31 = 2147483648.0f;
  // The int32 maximum has no exact float, hence >= against 2^31 itself.
  if (rounded >= kTwoTo31) return std::numeric_limits<std::int32_t>::max();
  if (rounded < -kTwoTo31) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(rounded);
}

float DepuisEntier(std::int32_t value, EchelleSeri echelle) { return static_cast<float>(value) * echelle.depuis; }

}  // namespace game
