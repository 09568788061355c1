// The tutorial's carreau detector: a carreau also passes the carreau
// practice when it is armed.
#pragma once

#include "play/carreau_base.h"
#include "tutorial/principal_tuto.h"

namespace game {

class CarreauTuto final : public CarreauBase<PrincipalTuto> {
 protected:
  void Touche(BouleBase<PrincipalTuto>& boule, bool droite) override;
};

}  // namespace game
