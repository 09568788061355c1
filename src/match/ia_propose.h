// The solo computer's choice of a throw: the shared proposals over the
// solo's ranking and mène score, the player's white balls as the front ball
// and the target, and the jack as known when the turn began.
#pragma once

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "match/ia_list.h"
#include "match/mode_ia_solo.h"
#include "play/ia_propose_base.h"

namespace game {

class IAPropose final : public IAProposeBase<ModeIASolo> {
 public:
  // The turn's target ball and candidate list: the situation's own.
  static inline engine::Ref<engine::SceneObject>& Cible = IAList::Cible;
  static inline std::vector<std::string>& Solutions = IAList::Solutions;
  engine::Ref<engine::SceneObject> Main;

 protected:
  std::vector<engine::Ref<engine::SceneObject>> LitClassement() const override;
  engine::SceneObject* TrouveBouchon() override;
  const engine::SceneObject* BouchonConnu(const engine::SceneObject* coch) const override;
  bool DevantCompte(const engine::SceneObject& o) const override;
  bool CibleCompte(const engine::SceneObject& o) const override;
  int LitScoreMene() const override;
};

}  // namespace game
