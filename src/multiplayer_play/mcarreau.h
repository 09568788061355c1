// A carreau detector of the multiplayer match: the thrown ball entering it
// is stopped with its small rebound, on the master side only.
#pragma once

#include "multiplayer/multi_manager.h"
#include "play/carreau_base.h"

namespace game {

class Mcarreau final : public CarreauBase<MultiManager> {
 protected:
  void Touche(BouleBase<MultiManager>& boule, bool droite) override;
};

}  // namespace game
