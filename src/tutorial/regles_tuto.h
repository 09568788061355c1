// Where the tutorial's match objects differ from the solo match's: the spin
// taken at the first trigger with a larger swipe scale, a larger carreau
// detector with its own side and threshold, a mark that drifts higher and
// also under tilt aiming, a quicker field of view, and the input's two
// stored touches, lasting wrong-gesture watch and desktop fingers.
#pragma once

#include "play/regles_mode.h"

namespace game {

constexpr ReglesMode ReglesTuto() {
  ReglesMode r;
  r.facteurEffet = 5;
  r.effetAuPremierDeclencheur = true;
  r.rouleSeulLance = true;
  r.tailleDetecteur = 0.005f;
  r.droiteSiDetecteurAGauche = true;
  r.seuilCarreau = 0.01f;
  r.hauteurMarque = 0.13f;
  r.figeEnInclinaison = false;
  r.dureeChamp = 0.2f;
  // The overhead view pans over the tutorial's court, with no crowd to hear.
  r.demiLargeurPlan = 2.1f;
  r.fondPlan = 8;
  r.murmurePlan = false;
  r.tailleMinPlan = 0.7f;
  r.largeurPlan = 2;
  r.largeurSelonDecalage = false;
  r.alerteParGeste = false;
  r.deuxDoigtsGardes = true;
  r.doigtsPerdusFerment = true;
  r.doigtsSurBureau = true;
  return r;
}

}  // namespace game
