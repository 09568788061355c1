// A phone's gyroscope as the tests script it: the attitude of a phone held
// upright facing the player, and what a gyroscope test can find.
#pragma once

#include "engine/core/quat.h"

namespace game_test {

// Its top tilted toward the player by `tangage` degrees, turned to the left
// by `lacet`.
inline engine::Quat AttitudeTelephone(float tangage, float lacet = 0) {
  return engine::Quat::AngleAxis(lacet, {0, 0, 1}) * engine::Quat::AngleAxis(90 + tangage, {1, 0, 0});
}

// No gyroscope, one that stays off, one held still, one moved.
enum class Capteur { Aucun, Eteint, Immobile, Bouge };

}  // namespace game_test
