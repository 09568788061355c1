// An out-of-play volume of the multiplayer court: the jack entering it is
// dead; a ball, or the coin, is parked and no longer counts.
#pragma once

#include "multiplayer/multi_manager.h"
#include "play/col_base.h"

namespace game {

class ColMulti final : public ColBase<MultiManager> {
 public:
  engine::Ref<MultiManager> mm;

 protected:
  void Sort(engine::SceneObject& entrant) override;
};

}  // namespace game
