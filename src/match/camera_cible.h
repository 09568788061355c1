// The solo match's target camera: its field of view narrows to the player's
// ball set's, and the match screen leaves the view once a release can throw.
#pragma once

#include "match/principal.h"
#include "play/camera_cible_base.h"

namespace game {

class CameraCible final : public CameraCibleBase<Principal> {
 protected:
  int JeuDuLanceur() const override { return Principal::choixJ1; }
  void ZoomFini() override;
};

}  // namespace game
