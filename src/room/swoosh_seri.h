// The spin given to a ball in flight (the swipe times 100). The wire puts
// the spin before the ball's pool index.
#pragma once

#include <array>
#include <cstdint>

#include "room/codec_seri.h"

namespace game {

struct SwooshSeri : SeriOps<SwooshSeri> {
  std::int32_t IndexCollec = 0;
  std::int32_t X = 0;
  std::int32_t Y = 0;

  bool operator==(const SwooshSeri&) const = default;
  static constexpr auto Entiers() { return std::array{&SwooshSeri::X, &SwooshSeri::Y, &SwooshSeri::IndexCollec}; }
};

}  // namespace game
