// The multiplayer computer player's path test: the shared test, whose rays
// any collider on the balls' layer blocks; the "tir pousse" side test over
// the thrower's team's balls in play.
#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "multiplayer_play/mode_ia_multi.h"
#include "play/ia_valide_base.h"

namespace game {

class BoulesManager;

class MIAValide final : public IAValideBase<ModeIAMulti> {
 public:
  // A ball nearer than this to the throwing line is not in play.
  static constexpr float kZEnJeu = -1.7f;

  engine::Ref<BoulesManager> bm;

 protected:
  engine::SceneObject* TrouveBouchon() override;
  std::vector<engine::Ref<engine::SceneObject>> BoulesPropres() const override;
};

}  // namespace game
