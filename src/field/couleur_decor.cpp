/*
 * Darkens colours channel by channel, in whole 255ths.
 */
#include "field/couleur_decor.h"

#include <cmath>

namespace game {
namespace {

// With facteur 216.75, 0.5 gives trunc(108.375) = 108, so 108/255.
float Canal(float c, float facteur) { return c > 0.1f ? std::trunc(c * facteur) / 255.0f : 0.0f; }

}  // namespace

engine::Color CouleurDecor::Seche(engine::Color v) {
  constexpr float k = 216.75f;
  return {Canal(v.r, k), Canal(v.g, k), Canal(v.b, k), 1};
}

engine::Color CouleurDecor::Trace(engine::Color s) {
  constexpr float k = 127.5f;
  return {Canal(s.r, k), Canal(s.g, k), Canal(s.b, k), 55 / 255.0f};
}

}  // namespace game
