// The multiplayer points this device's player earns when a match ends or is
// cut short; offline matches earn none.
#pragma once

namespace game {

struct PointsMj {
  // A side with this many points or more, and ahead, earns the bonus when the match is cut.
  static constexpr int kSeuilCoupe = 8;

  struct Gain {
    int points = 0;
    bool coupe = false;  // the bonus line shows
  };

  // The end of the match: 2 for a win, 1 for a loss.
  static constexpr int Fin(bool victoire, bool horsLigne) { return horsLigne ? 0 : victoire ? 2 : 1; }

  // The match cut short by a leaver, for the side `equ` (0: none) at these
  // scores: 2 and the bonus with 8 points or more and the lead, else 1;
  // nothing once the match was over.
  static constexpr Gain Coupure(int equ, int blanc, int noir, bool finie) {
    if (finie) return {};
    const int mien = equ == 1 ? blanc : equ == 2 ? noir : 0;
    const int autre = equ == 1 ? noir : equ == 2 ? blanc : 0;
    if (equ != 0 && mien >= kSeuilCoupe && mien > autre) return {2, true};
    return {1, false};
  }
};

}  // namespace game
