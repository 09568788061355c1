#include "menu/icone_reglages.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "play/peinture.h"

namespace game {

std::shared_ptr<const engine::Sprite> IconeReglages::Dessine() {
  constexpr int kCote = 64, kDents = 8;
  constexpr float kC = kCote / 2.0f;
  return EnSprite(Peins(kCote, kCote, [](engine::Vec2 p) -> engine::Color {
    const engine::Vec2 q = p - engine::Vec2{kC, kC};
    const float r = q.Length();
    // A wheel with teeth on its rim, each tooth's sides measured along the
    // rim in pixels, and a hole in the middle.
    const float tours = std::atan2(q.y, q.x) * kDents / (2 * std::numbers::pi_v<float>);
    const float pas = 2 * std::numbers::pi_v<float> * r / kDents;
    const float flanc = (std::abs(tours - std::round(tours)) - 0.25f) * pas;
    const float roue = std::min(r - 20, std::max(r - 27, flanc));
    return {1, 1, 1, Couvre(std::max(roue, 9 - r))};
  }));
}

}  // namespace game
