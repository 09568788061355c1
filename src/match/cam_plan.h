// The solo match's overhead camera: it follows the jack of the mène, lines
// up the ranking's best ball, frames the coin during the toss, and keeps
// still while the game is paused or the player aims.
#pragma once

#include "match/principal.h"
#include "play/cam_plan_base.h"

namespace game {

class CamPlan final : public CamPlanBase<Principal> {
 protected:
  engine::SceneObject* Jack() const override;
  engine::SceneObject* Meilleure() const override;
  engine::SceneObject* Piece() const override;
  bool ZoomPermis() const override;
  void AvantZoom() override;
};

}  // namespace game
