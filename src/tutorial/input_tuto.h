// The player's fingers and mouse in the tutorial: nothing is read while a
// dialog shows; a release throws only in the practice steps (between steps
// 11 and 19), elsewhere it only ends the aim; a swipe while any thrown ball
// flies draws the spin, and passes the spin practice; the control chosen at
// the chapter's start says whether the player aims by tilting.
#pragma once

#include "play/input_manager_base.h"
#include "tutorial/principal_tuto.h"

namespace game {

class InputTuto final : public InputManagerBase<PrincipalTuto> {
 public:
  static constexpr int kPremiereEtapeLancer = 11, kDerniereEtapeLancer = 19;
  static constexpr int kEtapeEffet = 18;

 protected:
  bool Suspendu() const override;
  void RetireAlerte() override;
  void DemandeAlerte() override;
  bool ParInclinaison() const override { return PrincipalTuto::UseGyro; }
  bool PeutLancer() const override;
  bool FenetreEffet() const override { return PrincipalTuto::Effet; }
  void TraitDessine() override;
};

}  // namespace game
