// The multiplayer computer player's driver, on the master side, for the
// seats with owner code -2: the shared driver with the thrower's level and
// ball set, the jack of the pool, the match's reticle shown for a shot or a
// point, and the release through the ball's or the jack's own throw.
#pragma once

#include "engine/core/ref.h"
#include "multiplayer_play/mode_ia_multi.h"
#include "play/ia_principal_base.h"

namespace game {

class BoulesManager;
class MultiManager;
class MViseur;

class MIAPrincipal final : public IAPrincipalBase<ModeIAMulti> {
 public:
  engine::Ref<MultiManager> mm;
  engine::Ref<MViseur> Mvis;
  engine::Ref<BoulesManager> bm;

  // The computer on `objet`, if any.
  static MIAPrincipal* De(const engine::Ref<engine::SceneObject>& objet);

 protected:
  int Niveau() const override;
  // The ball set of the player to throw, brought within the five sets.
  int RetourneType() override;
  engine::SceneObject* BouchonDuTour() override;
  void Montre(bool tire, engine::Vec3 cible) override;
  void Vise(engine::Vec3 cible) override;
  void Lache(engine::SceneObject& bec, bool tire) override;
};

}  // namespace game
