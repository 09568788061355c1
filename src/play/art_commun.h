// Pictures drawn in code that the menu and the lobby both show: plates,
// arrows, the gravel strips and the swatches of the built-in decors.
#pragma once

#include <memory>

#include "engine/core/vec.h"
#include "engine/render/texture.h"
#include "engine/ui/sprite.h"

namespace game {

class ArtCommun {
 public:
  ArtCommun() = delete;

  // A rounded plate shaded from a light top to `couleur` (sliced).
  static std::shared_ptr<const engine::Sprite> Plaque(engine::Color couleur);
  // A white arrow head pointing right or left.
  static std::shared_ptr<const engine::Sprite> Fleche(bool droite);
  // A court strip with `n` gravel patches along it (0 to 5).
  static std::shared_ptr<const engine::Sprite> Graviers(int n);
  // A square swatch of built-in decor 0 to 4: its sky, its ground, its court.
  static std::shared_ptr<engine::Texture> Decor(int d);
};

}  // namespace game
