// An out-of-play volume of the solo court: a ball that enters it leaves the
// mène under a ball-out label; the jack that enters it leaves play.
#pragma once

#include "match/principal.h"
#include "play/col_base.h"

namespace game {

class Col final : public ColBase<Principal> {
 protected:
  void Sort(engine::SceneObject& entrant) override;
};

}  // namespace game
