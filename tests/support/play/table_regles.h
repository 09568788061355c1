// The rule data of each mode, one row per rule, one column per mode: a
// mode's values change only where its rules differ. Each mode's tests check
// its own column against the rules it plays with.
#pragma once

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "play/regles_mode.h"

namespace game_test {

// One rule as a test compares it: lit pulls a value out of a mode's ReglesMode, and the mode's
// column holds the number expected. Everything goes through float, so lengths, layer numbers and
// yes-or-no rules share one comparison; a yes-or-no rule reads as 1 or 0. The rows below are
// filled by position, so the member order here is part of the table's format: moving a member
// would shift what every row means.
struct RegleMode {
  // Only a label, for a failed check to say which rule differs; no lookup here depends on it. The
  // row starting with "..." reads on from the row above it, so those two belong together.
  std::string nom;
  // Gives the value in force in the rules passed in, so the same row serves all four modes. It
  // must be set in every row: calling an empty std::function throws std::bad_function_call.
  std::function<float(const game::ReglesMode&)> lit;
  // Four floats in a row: swapping two columns still compiles and shows only as wrong
  // expectations. The first row, 0, -2, 0, -infinity, gives 0 for solo, -2 for entrainement, 0 for
  // tuto and no limit for multi.
  float solo, entrainement, tuto, multi;
};

// The table is built on the first call and shared by all callers, in every source file that
// includes this header, since the function is inline and the table a local static. It is const
// because a test that changed a row would change it for the tests after it.
inline const std::vector<RegleMode>& TableRegles() {
  using R = game::ReglesMode;
  // Stands for a bound that no finite value reaches: nothing lies below -infinity or beyond
  // +infinity, so such a test never comes true. Where being beyond is what switches a rule on, as
  // for the ground marks, -infinity lets every finite z pass instead. Infinity equals itself, but
  // infinity minus infinity is NaN, so a check that subtracts the two values must treat these
  // entries apart.
  constexpr float kSansLimite = std::numeric_limits<float>::infinity();
  // A row whose four values agree still has its use: it catches one mode drifting from the others.
  // The list is kept by hand, so a field added to ReglesMode is checked only once it has a row.
  // Some rows must be read together: for the coin, multi has a height of 0.13 and a wait of 5,
  // while the other modes have -infinity and +infinity, bounds that no finite height or wait can
  // pass, which leaves them the "at rest" case named in the label.
  static const std::vector<RegleMode> table = {
      {"ball leaves play below", [](const R& r) { return r.horsJeuY; }, 0, -2, 0, -kSansLimite},
      {"ball leaves play beyond", [](const R& r) { return r.horsJeuZ; }, 10, kSansLimite, 10, kSansLimite},
      {"swipe read above", [](const R& r) { return r.hauteurEffet; }, 0.175f, 0.175f, 0.175f, 0.175f},
      {"swipe read beyond", [](const R& r) { return r.zDebutEffet; }, -1.7f, -1.7f, -1.7f, -1.7f},
      {"ball angular drag", [](const R& r) { return r.angularDragBoule; }, 10, 10, 10, 10},
      {"spin scale at landing", [](const R& r) { return r.facteurEffet; }, 2, 1, 5, 2},
      {"spin force across", [](const R& r) { return r.forceEffet.x; }, 20, 20, 20, 20},
      {"spin force forward", [](const R& r) { return r.forceEffet.y; }, 18, 18, 18, 18},
      {"rebound across", [](const R& r) { return r.forceRebond.x; }, 60, 60, 60, 60},
      {"rebound forward", [](const R& r) { return r.forceRebond.y; }, 80, 80, 80, 80},
      {"only the thrown ball sounds its rolling", [](const R& r) { return float(r.rouleSeulLance); }, 0, 1, 1, 0},
      {"ground volume's layer, -1 by its name", [](const R& r) { return float(r.coucheVolumeSol); }, -1, -1, -1, 10},
      {"ground marks beyond", [](const R& r) { return r.zTraces; }, -kSansLimite, -kSansLimite, -kSansLimite, -1.7f},
      {"impact sound above", [](const R& r) { return r.seuilSonChoc; }, 0, 0, 0, 0.2f},
      {"detector size", [](const R& r) { return r.tailleDetecteur; }, 0.003f, 0.003f, 0.005f, 0.003f},
      {"detector offset", [](const R& r) { return r.avanceDetecteur; }, 0.05f, 0.05f, 0.05f, 0.05f},
      {"detector layer", [](const R& r) { return float(r.coucheDetecteur); }, 13, 13, 13, 13},
      {"rebound right when the detector is left", [](const R& r) { return float(r.droiteSiDetecteurAGauche); }, 0, 0, 1, 0},
      {"carreau speed threshold", [](const R& r) { return r.seuilCarreau; }, 0.05f, 0.5f, 0.01f, 0.05f},
      {"the carreau sounds the impact", [](const R& r) { return float(r.sonAuCarreau); }, 1, 0, 1, 1},
      {"jack angular drag", [](const R& r) { return r.angularDragBouchon; }, 50, 50, 50, 50},
      {"no error under a fixed reticle", [](const R& r) { return float(r.sansErreurSousViseurFixe); }, 1, 0, 1, 1},
      {"aim ray ground layer", [](const R& r) { return float(r.coucheSol); }, 10, 10, 10, 10},
      {"aim ray border layer", [](const R& r) { return float(r.coucheBords); }, 11, 11, 11, 11},
      {"aim ray reach", [](const R& r) { return r.porteeRayon; }, 15, 15, 15, 15},
      {"nearest aim", [](const R& r) { return r.zMinVisee; }, 2.5f, 2.5f, 2.5f, 2.5f},
      {"drifting mark height", [](const R& r) { return r.hauteurMarque; }, 0.125f, 0.125f, 0.13f, 0.125f},
      {"aimed mark height", [](const R& r) { return r.hauteurVisee; }, 0.13f, 0.13f, 0.13f, 0.13f},
      {"reticle follow rate by touch", [](const R& r) { return r.vitesseTactile; }, 50, 50, 50, 50},
      {"jack mark pulse base", [](const R& r) { return r.tailleMarqueCoch; }, 0.02f, 0.02f, 0.02f, 0.02f},
      {"the player's mark drifts", [](const R& r) { return float(r.derive); }, 1, 1, 1, 1},
      {"target view's opening field", [](const R& r) { return r.champDepart; }, 17, 17, 17, 17},
      {"target view's growth", [](const R& r) { return r.dureeZoom; }, 0.3f, 0.3f, 0.3f, 0.3f},
      {"target view's narrowing", [](const R& r) { return r.dureeChamp; }, 0.6f, 0.6f, 0.2f, 0.6f},
      {"minimap size", [](const R& r) { return r.taillePetite; }, 0.3f, 0.3f, 0.3f, 0.3f},
      {"enlarged overhead size", [](const R& r) { return r.tailleGrande; }, 0.7f, 0.7f, 0.7f, 0.7f},
      {"overhead pan half width", [](const R& r) { return r.demiLargeurPlan; }, 2.025f, 2.025f, 2.1f, 2.025f},
      {"overhead pan far end", [](const R& r) { return r.fondPlan; }, 7.925f, 7.925f, 8, 7.925f},
      {"overhead pinch smallest", [](const R& r) { return r.tailleMinPlan; }, 0.3f, 0.3f, 0.7f, 0.3f},
      {"overhead pinch largest", [](const R& r) { return r.largeurPlan; }, 1.92f, 1.92f, 2, 2.5f},
      {"overhead pinch largest less the offset", [](const R& r) { return float(r.largeurSelonDecalage); }, 1, 1, 0, 0},
      {"enlarged overhead view raises the murmur", [](const R& r) { return float(r.murmurePlan); }, 1, 1, 0, 1},
      {"a view wider than the court pans to its centre", [](const R& r) { return float(r.centrePlanCroise); }, 0, 0, 0, 1},
      {"the coin spins by a step drawn at the flip", [](const R& r) { return float(r.pieceTourneParPas); }, 0, 0, 0, 1},
      {"the coin is read below, else at rest", [](const R& r) { return r.hauteurPiecePosee; }, -kSansLimite, -kSansLimite,
       -kSansLimite, 0.13f},
      {"the coin is read where it lies after", [](const R& r) { return r.attenteMaxPiece; }, kSansLimite, kSansLimite,
       kSansLimite, 5},
      {"finger aim height", [](const R& r) { return r.hauteurViseeTactile; }, 0.125f, 0.13f, 0.125f, 0.125f},
      {"cancel strip height", [](const R& r) { return r.hauteurBandeau; }, 0.2f, 0.2f, 0.2f, 0.2f},
      {"spin at the first trigger of any kind", [](const R& r) { return float(r.effetAuPremierDeclencheur); }, 0, 0, 1, 0},
      {"tilt aiming holds the mark still", [](const R& r) { return float(r.figeEnInclinaison); }, 1, 1, 0, 1},
      {"a wrong-gesture watch ends with its gesture", [](const R& r) { return float(r.alerteParGeste); }, 1, 1, 0, 1},
      {"two fingers read the touches stored before", [](const R& r) { return float(r.deuxDoigtsGardes); }, 0, 0, 1, 1},
      {"... and every two-finger frame stores both", [](const R& r) { return float(r.deuxDoigtsStockes); }, 0, 0, 0, 1},
      {"vanished fingers close the aim and its view", [](const R& r) { return float(r.doigtsPerdusFerment); }, 0, 0, 1, 0},
      {"a desktop's fingers follow the fingers' rules", [](const R& r) { return float(r.doigtsSurBureau); }, 0, 0, 1, 1},
      {"a tilt watch outlives its gesture", [](const R& r) { return float(r.alerteInclineeDure); }, 0, 0, 0, 1},
      {"an end animation cleans a left-over trail", [](const R& r) { return float(r.effaceTraitEnFin); }, 0, 0, 0, 1},
      {"a finger put down while a shot flies draws a trail", [](const R& r) { return float(r.traitSurTir); }, 1, 1, 1, 0},
      {"an aim follows only the object it began with", [](const R& r) { return float(r.suitBecVise); }, 0, 0, 0, 1},
      {"a ball scores at the mene's end beyond", [](const R& r) { return r.zEnJeuFinMene; }, -kSansLimite, -kSansLimite, -kSansLimite, -2.2f},
      {"each arrival of the flight adds its point", [](const R& r) { return float(r.pointParArrivee); }, 1, 1, 1, 0},
      {"a ranking short of the score flies nothing", [](const R& r) { return float(r.volSurClassementComplet); }, 0, 0, 0, 1},
  };
  // The reference stays valid after the return because the table is static; binding it to a
  // reference spares a copy of every string and function.
  return table;
}

}  // namespace game_test
