// A ball of the tutorial, the player's white ball or the black target. A
// throw takes no error while the reticle's size is fixed, and hands over to
// the controller's rest wait; the target ball carries the carreau detector
// of the carreau practice.
#pragma once

#include "play/boule_base.h"
#include "tutorial/principal_tuto.h"

namespace game {

class BouleTuto final : public BouleBase<PrincipalTuto> {
 public:
  bool Blanche() const override;

 protected:
  void AdditionneDetecteur(engine::SceneObject& sphere) override;
  void AvantTir() override;
  Jet Vise(float distance, bool pointe) override;
  void ApresJet() override;
};

}  // namespace game
