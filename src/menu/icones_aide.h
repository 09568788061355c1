// The icons of the help page's buttons, drawn in code: a ball (the
// tutorial), a rule book, two players, a padlock (privacy) and a back
// arrow. Each is a strip as wide as the button's icon slot, the symbol at
// its left end and the rest clear for the label.
#pragma once

#include <memory>

#include "engine/ui/sprite.h"

namespace game {

class IconesAide {
 public:
  IconesAide() = delete;

  enum Icone { kBoule, kLivre, kJoueurs, kCadenas, kRetour, kIcones };

  static std::shared_ptr<const engine::Sprite> Dessine(Icone icone);
};

}  // namespace game
