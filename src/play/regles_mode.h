// What one mode's match objects do differently from another's, as plain
// data. The defaults are the solo match's; a mode changes only its rows.
#pragma once

#include <limits>

#include "engine/core/vec.h"

namespace game {

struct ReglesMode {
  // Ball.
  float horsJeuY = 0;                // a moving ball below this leaves play
  float horsJeuZ = 10;               // ... and beyond this
  float hauteurEffet = 0.175f;       // the spin swipe is read above this height
  float zDebutEffet = -1.7f;         // ... and beyond this depth
  float angularDragBoule = 10;
  float facteurEffet = 2;            // the swipe's scale at landing, times the side's drag
  engine::Vec2 forceEffet{20, 18};   // force per unit of swipe, across and forward
  engine::Vec2 forceRebond{60, 80};  // the carreau rebound's swipe units
  bool rouleSeulLance = false;       // only the thrown ball sounds its rolling as it lands
  bool effetAuPremierDeclencheur = false;  // the spin waits for the first trigger of any kind, not the ground
  int coucheVolumeSol = -1;  // the ground's trigger volume is the one on this layer; -1: the one named "sol"
  float zTraces = -std::numeric_limits<float>::infinity();  // a rolling ball marks the ground beyond this
  float seuilSonChoc = 0;  // a struck ball sounds its impact above this speed sum

  // Carreau detector.
  float tailleDetecteur = 0.003f;
  float avanceDetecteur = 0.05f;  // toward the main camera, in the holder's units
  int coucheDetecteur = 13;
  bool droiteSiDetecteurAGauche = false;  // which side the rebound goes
  float seuilCarreau = 0.05f;             // the signed speed sum a carreau needs
  bool sonAuCarreau = true;               // the carreau itself sounds the impact

  // Jack.
  float angularDragBouchon = 50;

  // Throw.
  bool sansErreurSousViseurFixe = true;  // a reticle with a fixed size throws true

  // Reticle.
  int coucheSol = 10;              // the ground kinds that aiming rays may hit
  int coucheBords = 11;
  float porteeRayon = 15;          // the aiming ray's reach
  float zMinVisee = 2.5f;          // the nearest aim
  float hauteurMarque = 0.125f;    // a drifting mark's height
  float hauteurVisee = 0.13f;      // an aimed mark's height, and a border hit's
  float vitesseTactile = 50;       // the reticle's follow rate by touch, per physics step
  float tailleMarqueCoch = 0.02f;  // the jack mark's pulse base
  bool derive = true;              // the player's mark drifts and pulses
  bool figeEnInclinaison = true;   // aiming by tilt holds the mark still

  // Target camera.
  float champDepart = 17;   // field of view when the view opens
  float dureeZoom = 0.3f;   // the view's growth
  float dureeChamp = 0.6f;  // the field of view's narrowing

  // Overhead camera.
  float taillePetite = 0.3f;   // the minimap's half height on the court
  float tailleGrande = 0.7f;   // ... the enlarged view's
  float demiLargeurPlan = 2.025f;  // the panning limits: half the court's width
  float fondPlan = 7.925f;         // ... and its far end
  float tailleMinPlan = 0.3f;      // the pinch's smallest size
  float largeurPlan = 1.92f;       // the pinch's largest size
  bool largeurSelonDecalage = true;  // ... less the view's offset across
  bool murmurePlan = true;         // the enlarged view raises the crowd's murmur
  bool centrePlanCroise = false;   // a view wider than the court pans to its centre

  // Coin toss.
  bool pieceTourneParPas = false;  // spins by a step drawn at the flip while high, not by 10 until a drawn time
  float hauteurPiecePosee = -std::numeric_limits<float>::infinity();  // read at the first frame below; else at rest
  float attenteMaxPiece = std::numeric_limits<float>::infinity();  // read where it lies this long after the flip

  // Input.
  float hauteurViseeTactile = 0.125f;  // a finger's aim height on the ground
  float hauteurBandeau = 0.2f;         // the bottom strip that cancels, in screen heights
  bool alerteParGeste = true;          // a wrong-gesture watch ends with its gesture
  bool deuxDoigtsGardes = false;       // the two-finger rule reads the touches stored before this frame
  bool deuxDoigtsStockes = false;      // ... and every two-finger frame stores both
  bool doigtsPerdusFerment = false;    // fingers gone without an end close the aim and its view
  bool doigtsSurBureau = false;        // on a desktop, fingers on a touch screen follow the fingers' rules
  bool alerteInclineeDure = false;     // ... but a tilt watch outlives its gesture
  bool effaceTraitEnFin = false;       // an end animation cleans a trail left over
  bool traitSurTir = true;             // a finger put down while a shot flies draws a trail
  bool suitBecVise = false;            // an aim follows only the object it began with

  // Mène end and scoring flight.
  float zEnJeuFinMene = -std::numeric_limits<float>::infinity();  // a ball scores at a mène's end beyond this
  bool pointParArrivee = true;           // each ball landing on its board adds its point; else all before
  bool volSurClassementComplet = false;  // a ranking shorter than the score flies no ball at all
};

}  // namespace game
