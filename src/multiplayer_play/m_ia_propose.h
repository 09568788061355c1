// The multiplayer computer player's choice of a throw: the shared proposals
// over the pool's ranking, with the thrower's team's balls as his own: the
// front ball is whatever else the front ray meets first, the target the
// best-ranked ball of the other team, the mène score seen from his team.
#pragma once

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "multiplayer_play/m_ia_liste.h"
#include "multiplayer_play/mode_ia_multi.h"
#include "play/ia_propose_base.h"

namespace game {

class BoulesManager;
class MultiManager;

class MIAPropose final : public IAProposeBase<ModeIAMulti> {
 public:
  // The turn's target ball and candidate list: the situation's own.
  static inline engine::Ref<engine::SceneObject>& Cible = MIAListe::Cible;
  static inline std::vector<std::string>& Solutions = MIAListe::Solutions;
  // Every ball of the thrower's team, in play, in hand or parked.
  static inline std::vector<engine::Ref<engine::SceneObject>> MesBoules;

  engine::Ref<BoulesManager> bm;
  engine::Ref<MultiManager> mm;

  static bool AMoi(const engine::SceneObject& o);

 protected:
  void AvantSituation() override;
  void ApresSituation() override;
  std::vector<engine::Ref<engine::SceneObject>> LitClassement() const override;
  engine::SceneObject* TrouveBouchon() override;
  bool DevantCompte(const engine::SceneObject& o) const override { return !AMoi(o); }
  bool CibleCompte(const engine::SceneObject& o) const override { return !AMoi(o); }
  int LitScoreMene() const override;
};

}  // namespace game
