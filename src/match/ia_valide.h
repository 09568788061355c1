// The solo computer's path test: the shared test against the solo's balls,
// the "tir pousse" side test over the computer's black balls.
#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "match/mode_ia_solo.h"
#include "play/ia_valide_base.h"

namespace game {

class IAValide final : public IAValideBase<ModeIASolo> {
 public:
  engine::Ref<engine::SceneObject> Main;

 protected:
  engine::SceneObject* TrouveBouchon() override;
  std::vector<engine::Ref<engine::SceneObject>> BoulesPropres() const override;
};

}  // namespace game
