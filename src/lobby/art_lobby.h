// The lobby's pictures, drawn in code once per scene: the button plate and
// slider knob, the spinner of the progress overlays, the sound on and off,
// refresh, region, cup and yellow-card icons, one picture per match format
// (its players and their balls), the plain gravel strip and the decor
// swatches.
#pragma once

#include <memory>
#include <vector>

#include "engine/render/texture.h"
#include "engine/ui/sprite.h"

namespace game {

struct ArtLobby {
  using Sprite = std::shared_ptr<const engine::Sprite>;

  Sprite bouton, fond, cadre, poignee, checkOn, checkOff, sonsOn, sonsOff;
  Sprite refresh, region, coupe, carton, spinner, cadran, aiguille, fleches[2], boule;
  std::vector<Sprite> modes;
  // The gravel picture's plain strip, before a setting is shown.
  Sprite sansGravier;
  std::vector<std::shared_ptr<engine::Texture>> decors;

  static ArtLobby Dessine();
  // Format 0 to 3: two players with three balls each, two with six, two
  // pairs with three each, two trios with two each.
  static Sprite Mode(int format);
  // A white dot to tint, and a remove cross on a red disc.
  static Sprite Point();
  static Sprite Croix();
};

}  // namespace game
