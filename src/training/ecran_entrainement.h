// What the training controller asks of the training screen: show or hide its
// parts, the hint pop-up, the score board's cells and the results. The
// screen derives from it; until it is in the scene the controller's calls
// pass over it.
#pragma once

#include "engine/core/component.h"

namespace game {

class EcranEntrainement : public engine::Component {
 public:
  virtual void AfficheCompteur(bool montre) = 0;
  virtual void AfficheCamPlan(bool montre) = 0;
  virtual void AfficheMenu(bool montre) = 0;
  virtual void AffichePause(bool montre) = 0;
  virtual bool AlerteAffichee() const = 0;  // a hint pop-up is on screen
  virtual void MontreAlerte() = 0;
  virtual void InitScore() = 0;
  virtual void RegleScore(int index, int score, float pourcent) = 0;
  virtual void AfficheResultats(float total, float precision) = 0;
};

}  // namespace game
