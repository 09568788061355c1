// Scaled floats in the records. Senders multiply in single precision and
// round halves to even; receivers multiply back in single precision. Both
// sides must compute alike, so neither goes through double.
#pragma once

#include <cstdint>

namespace game {

struct EchelleSeri {
  float vers;    // value to integer
  float depuis;  // integer back to value
};

inline constexpr EchelleSeri kEchelleImpulsion{1000.0f, 0.001f};
inline constexpr EchelleSeri kEchelleAngle{10000.0f, 0.0001f};
inline constexpr EchelleSeri kEchelleEffet{100.0f, 0.01f};
inline constexpr EchelleSeri kEchelleJauge{100.0f, 0.01f};

// A product that is not a number gives 0, one beyond the int32 range the
// nearest bound, so that no input reaches an undefined conversion.
std::int32_t VersEntier(float value, EchelleSeri echelle);
float DepuisEntier(std::int32_t value, EchelleSeri echelle);

}  // namespace game
