/*
 * Computes a 64 by 128 vertical gradient in two bands that meet at 0.38 of the height, ground
 * below and sky above.
 */
#include "menu/art_menu.h"

#include <algorithm>
#include <cmath>

#include "play/peinture.h"

namespace game {

using engine::Color;
using engine::Vec2;

std::shared_ptr<const engine::Sprite> ArtMenu::Fond() {
  constexpr int kW = 64, kH = 128;
  constexpr float kHorizon = 0.38f;
  const Color ciel{0.16f, 0.22f, 0.38f, 1}, couchant{0.93f, 0.62f, 0.38f, 1};
  const Color sable{0.78f, 0.66f, 0.48f, 1}, ombre{0.45f, 0.36f, 0.26f, 1};
  return EnSprite(Peins(kW, kH, [&](Vec2 p) {
    const float y = p.y / kH;
    if (y < kHorizon) return Melange(ombre, sable, y / kHorizon);
    // The exponent makes the blend climb quickly just over the horizon: halfway up the sky, 0.5
    // becomes about 0.62.
    return Melange(couchant, ciel, std::pow((y - kHorizon) / (1 - kHorizon), 0.7f));
  }));
}

}  // namespace game
