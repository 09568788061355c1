// The player's fingers in the solo match: input waits while the game is
// paused, the coin is tossed or the end animation plays; the player throws
// the jack of a mène the player began; a wrong gesture asks the match for
// its hint pop-up.
#pragma once

#include "match/principal.h"
#include "play/input_manager_base.h"

namespace game {

class InputManager final : public InputManagerBase<Principal> {
 protected:
  bool Suspendu() const override;
  bool EnAnimationDeFin() const override { return Principal::AnimFin; }
  bool JackAMoi() const override { return Principal::Commence; }
  void RetireAlerte() override;
  void DemandeAlerte() override;
};

}  // namespace game
