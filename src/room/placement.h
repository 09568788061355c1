// The seating that the lobby leaves for the match: class statics, so that
// they outlive the change of scene. The lobby controller derives from this;
// the match controller names each of them by reference.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "room/mjoueur.h"

namespace game {

struct Placement {
  static constexpr const char* kCodesVides = "0|0|0|0|0|0";

  // The lobby's seat list, index = seat.
  static inline std::vector<Mjoueur> Liste;
  // Six owner codes and six team codes in seat order, joined by "|".
  static inline std::string codeOwners = kCodesVides;
  static inline std::string codeEquipe = kCodesVides;
  // The match is played on this device alone.
  static inline bool ModeHorsLigne = false;
  // The match's players in seat order; shared so that the match's pointers
  // to the thrower, the master and this device's player never dangle.
  static inline std::vector<std::shared_ptr<Mjoueur>> ListeJeu;

  // As at the start of the app.
  static void Reset();
};

}  // namespace game
