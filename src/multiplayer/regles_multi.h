// Where the multiplayer match's objects differ from the solo match's: the
// ground volume is told by its layer, balls mark the ground only beyond the
// line, a struck ball sounds only above a small speed, and the master side
// never lets a ball leave play by its height or depth (the out-of-play
// volumes park it; a client parks the balls it follows itself); an enlarged
// overhead view wider than the court is centred across it; at a mène's end
// only balls beyond -2.2 count, the points are added before the flight, and
// a ranking shorter than the score flies nothing. The input reads the
// touches stored before this frame for two fingers (storing both, so a
// second finger in the zone cancels from its second frame) and takes a
// desktop's fingers by the fingers' rules; a tilt watch outlives its
// gesture; an end animation cleans a left-over trail; only the player's own
// pointed ball draws a trail; an aim follows only the object it began with;
// the pinch keeps the overhead view between 0.3 and 2.5 wherever it looks.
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
  // The coin spins while high by a step drawn at the flip, is read the
  // moment it comes down and, held up, where it lies five seconds after.
  r.pieceTourneParPas = true;
  r.hauteurPiecePosee = 0.13f;
  r.attenteMaxPiece = 5;
  r.zEnJeuFinMene = -2.2f;
  r.pointParArrivee = false;
  r.volSurClassementComplet = true;
  r.largeurPlan = 2.5f;
  r.largeurSelonDecalage = false;
  r.deuxDoigtsGardes = true;
  r.deuxDoigtsStockes = true;
  r.doigtsSurBureau = true;
  r.alerteInclineeDure = true;
  r.effaceTraitEnFin = true;
  r.traitSurTir = false;
  r.suitBecVise = true;
  return r;
}

}  // namespace game
