// The server clock: milliseconds as a signed 32-bit count that wraps. Two
// readings are only ever compared through their wrapping difference.
#pragma once

#include <cstdint>

namespace engine::realtime {

// a - b, correct across the wrap as long as the two are within 2^31 ms.
inline constexpr std::int32_t WrappingDiff(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

// The low 32 bits of a millisecond count, as the clock reads them.
inline constexpr std::int32_t ClockFromMs(std::int64_t ms) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(ms)));
}

}  // namespace engine::realtime
