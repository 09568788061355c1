/*
 * Puts the static seating back to its initial values, offline flag included.
 */
#include "room/placement.h"

namespace game {

void Placement::Reset() {
  Liste.clear();
  codeOwners = kCodesVides;
  codeEquipe = kCodesVides;
  ModeHorsLigne = false;
  ListeJeu.clear();
}

}  // namespace game
