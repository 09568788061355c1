// The tutorial's target camera: its field of view narrows to the player's
// ball set's, the screen's panels leave once it has, and aiming by tilt
// starts the tutorial's attitude reader.
#pragma once

#include "play/camera_cible_base.h"
#include "tutorial/principal_tuto.h"

namespace game {

class CamCibleTuto final : public CameraCibleBase<PrincipalTuto> {
 protected:
  int JeuDuLanceur() const override;
  void ChampFini() override;
  void Attitude(bool marche) override;

 private:
  VoisinsTuto* voisins() const;
};

}  // namespace game
