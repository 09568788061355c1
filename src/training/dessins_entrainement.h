// The training screen's pictures, drawn in code: each trial's layout seen
// from above for its menu button (shooting and pointing), the plates of the
// menu's buttons and of the score board's cells, and the two looks of the
// shooting/pointing switch.
#pragma once

#include <array>
#include <memory>

namespace engine {
struct Sprite;
}

namespace game {

class DessinsEntrainement {
 public:
  DessinsEntrainement() = delete;

  using Sprite = std::shared_ptr<const engine::Sprite>;
  static constexpr int kEpreuves = 5;

  // Trials 1 to 5 seen from above, the thrower at the bottom.
  static std::array<Sprite, kEpreuves> Epreuves(bool tir);
  // A raised plate for buttons (sliced).
  static Sprite Bouton();
  // A light plate for one cell of the score board (sliced).
  static Sprite Case();
  // The switch's chosen side, lit, and the other, dimmed (sliced).
  static Sprite Onglet(bool choisi);
};

}  // namespace game
