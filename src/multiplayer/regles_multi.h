// Where the multiplayer match's objects differ from the solo match's: the
// ground volume is told by its layer, balls mark the ground only beyond the
// line, a struck ball sounds only above a small speed, and the master side
// never lets a ball leave play by its height or depth (the out-of-play
// volumes park it; a client parks the balls it follows itself); an enlarged
// overhead view wider than the court is centred across it; at a mène's end
// only balls beyond -2.2 count, the points are added before the flight, and
// a ranking shorter than the score flies nothing.
#pragma once

#include <limits>

#include "play/regles_mode.h"

namespace game {

constexpr ReglesMode ReglesMulti() {
  ReglesMode r;
  r.horsJeuY = -std::numeric_limits<float>::infinity();
  r.horsJeuZ = std::numeric_limits<float>::infinity();
  r.coucheVolumeSol = 10;
  r.zTraces = -1.7f;
  r.seuilSonChoc = 0.2f;
  r.centrePlanCroise = true;
  r.zEnJeuFinMene = -2.2f;
  r.pointParArrivee = false;
  r.volSurClassementComplet = true;
  return r;
}

}  // namespace game
