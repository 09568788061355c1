// The title scene's camera: it stands back far enough for the whole title
// to fit the screen's width, on wide and tall screens alike, and keeps the
// title in the upper part of the screen, over the menu's pages.
#pragma once

#include "engine/core/component.h"
#include "engine/core/vec.h"

namespace game {

class CadrageTitre : public engine::Component {
 public:
  static constexpr float kChamp = 40;  // vertical field of view, degrees

  engine::Vec3 centre{0.35f, 1.6f, -2.2f};  // of the title's bounds
  float demiLargeur = 2.45f;                // what must fit across, each side of the centre
  float distanceMin = 5.6f;

 protected:
  void Start() override { Cadre(); }
  void Update() override { Cadre(); }

 private:
  void Cadre();
};

}  // namespace game
