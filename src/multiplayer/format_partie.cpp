/*
 * Fixed tables link match formats, balls per player and seat counts, with -1 for a value outside
 * them. Pour checks the stored format against the seats first and falls back on DesSieges, so
 * Pour(9, 5) gives -1.
 */
#include "multiplayer/format_partie.h"

#include "engine/core/log.h"
#include "room/codes_sieges.h"

namespace game {

int FormatPartie::BoulesParJoueur(int mode) {
  switch (mode) {
    case 0: return 3;
    case 1: return 6;
    case 2: return 3;
    case 3: return 2;
    default: return -1;
  }
}

int FormatPartie::DesSieges(int sieges) {
  switch (sieges) {
    case 2: return 0;
    case 4: return 2;
    case 6: return 3;
    default: return -1;
  }
}

int FormatPartie::Pour(int modeStocke, int sieges) {
  if (NbSieges(modeStocke) == sieges && sieges > 0) return modeStocke;
  const int mode = DesSieges(sieges);
  engine::Log::Error("Mode ", modeStocke, " pour ", sieges, " joueurs: format ", mode);
  return mode;
}

}  // namespace game
