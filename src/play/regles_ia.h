// What one mode's computer player does differently from another's, as
// plain data. The defaults are the solo match's.
#pragma once

#include <cstdint>

namespace game {

struct ReglesIA {
  // The front ray leaves trigger volumes out.
  bool devantSansDeclencheurs = false;
  // The candidate accepted last in the turn is refused when proposed again.
  bool refuseDerniere = false;
  // The side pushes, always refused, still work out their aim.
  bool viseePousseCote = true;
  // "place oppose" aims no further out than this, nor deeper.
  float opposeXMax = 1.8f;
  float opposeZMax = 7.8f;
  // The path rays see this layer only.
  int coucheRayons = 13;
  // The spin waits for the ball it was drawn for; else for whatever is in hand.
  bool effetSuitSaBoule = false;
  // The release holds while the match is paused.
  bool attendPause = true;
  // Logged as the computer's jack throw begins; none when empty.
  const char* logCoch = "";
  // Logged as an error when the last choice has no target ball.
  const char* logSansCible = "";
  // The debug view's lines go to the log, under DebugIA.
  bool lignesEnLogs = false;
};

// The steps of the candidate list that leave a trace; each mode gives its
// text for each, or none.
enum class EtapeIA {
  Gagne,
  GagneProche,
  GagneDevant,
  GagneSansDevant,
  Egal,
  Perd,
  PerdDerriere,
  PerdProche,
  PerdDevant,
  PerdSansDevant,
  PerdSansDevantTir,
  Lob,
  Tir,
  Tire,
  TirBouchon,
  PousseNiveau,
  EtPousse,
  EtTire,
  EtPousseCote,
  Style0,
  Style1,
  Style2,
  Style3,
  Hasard,
  Hasard0,
  Hasard1,
  Hasard2,
  Hasard3,
};

}  // namespace game
