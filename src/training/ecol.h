// An out-of-play volume of the training court: whatever enters it leaves
// play through the controller.
#pragma once

#include "engine/core/ref.h"
#include "play/col_base.h"
#include "training/e_jeu.h"

namespace game {

class Ecol final : public ColBase<EJeu> {
 public:
  engine::Ref<ELogic> elo;

 protected:
  void Sort(engine::SceneObject& entrant) override;
};

}  // namespace game
