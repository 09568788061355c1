// The match formats: how many balls each player throws in a mène, and the
// format a seat count stands for when the stored one does not fit it.
#pragma once

namespace game {

class FormatPartie {
 public:
  FormatPartie() = delete;

  // Format 0 to 3: 3, 6, 3 and 2 balls; -1 for any other.
  static int BoulesParJoueur(int mode);
  // 2 seats: format 0, 4: 2, 6: 3; -1 for any other count.
  static int DesSieges(int sieges);
  // The stored format when it is one for that many seats, else the seats'
  // own format (logged); -1 when the count fits none.
  static int Pour(int modeStocke, int sieges);
};

}  // namespace game
