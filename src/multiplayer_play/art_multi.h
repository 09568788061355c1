// The multiplayer screen's own pictures, drawn in code in the match screen's
// style: the owner icons (this device's or the master's player, a player on
// this screen, a remote player, the computer), the turn frames of the taller
// and the six-player panels, a ball icon per set and side, and the
// message panel's badge, cup, yellow card and favourite icons.
#pragma once

#include <memory>

#include "engine/ui/sprite.h"

namespace game {

class ArtMulti {
 public:
  ArtMulti() = delete;

  using Dessin = std::shared_ptr<const engine::Sprite>;

  static Dessin Proprietaire();  // this device's player, or the master's
  static Dessin MemeEcran();
  static Dessin Distant();
  static Dessin Ordinateur();
  // The waiting image under the throw-mode button: an hourglass.
  static Dessin Patienter();
  // A glowing rim, hollow and sliced, for panels of that height over width.
  static Dessin CadreTour(float rapport);
  // A steel ball of set 0 to 4 with its grooves, light or dark.
  static Dessin Boule(int jeu, bool blanche);
  // The panel's pictures: the badge beside a missed turn's ball (one ball
  // fewer), the cup of the bonus bubble and the yellow card of a penalty.
  static Dessin Manque();
  static Dessin Coupe();
  static Dessin Carton();
  // A favourite's button: a green plus to add him, a red minus to remove him.
  static Dessin Favori(bool ajoute);
};

}  // namespace game
