// A throw made on a client, for the master to carry out: the impulse in the
// thrown object's own axes times 1000, its Euler angles in degrees times 10000.
#pragma once

#include <array>
#include <cstdint>

#include "room/codec_seri.h"

namespace game {

struct ShootSeri : SeriOps<ShootSeri> {
  std::int32_t X = 0;
  std::int32_t Y = 0;
  std::int32_t Z = 0;
  std::int32_t RotX = 0;
  std::int32_t RotY = 0;
  std::int32_t RotZ = 0;
  std::int32_t Tire = 0;  // 1 a shot, 0 a pointed ball or the jack

  bool operator==(const ShootSeri&) const = default;
  static constexpr auto Entiers() {
    return std::array{&ShootSeri::X,    &ShootSeri::Y,    &ShootSeri::Z,   &ShootSeri::RotX,
                      &ShootSeri::RotY, &ShootSeri::RotZ, &ShootSeri::Tire};
  }
};

}  // namespace game
