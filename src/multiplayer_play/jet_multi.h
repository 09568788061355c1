// The throw record of a multiplayer ball: its distance, pointed or shot,
// and the error of whoever throws it. A fixed reticle throws true; a
// computer seat's error follows its level, its ball set and the candidate
// throw it chose; a person's follows the reticle circle's size.
#pragma once

#include <string_view>

#include "play/jet.h"

namespace game {

struct Mjoueur;

class JetMulti {
 public:
  JetMulti() = delete;

  // What a computer seat's level is worth in precision, 0 to 1.
  static float Precision(int niveau);
  // `cercle` is the reticle circle's x scale, `solution` the computer's
  // candidate throw.
  static Jet Cree(float distance, bool tire, bool scaleFixe, const Mjoueur& lanceur, std::string_view solution,
                  float cercle);
};

}  // namespace game
