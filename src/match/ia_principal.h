// The solo computer opponent's driver, on the object "IA": its style and
// precision from the level played, the jack thrown at a random spot once the
// message panel is closed, and the throw chosen turned into the black throw
// mode, the reticle at the aim, a simulated spin swipe and the release.
#pragma once

#include "engine/core/ref.h"
#include "match/mode_ia_solo.h"
#include "play/ia_principal_base.h"

namespace game {

class IAPrincipal final : public IAPrincipalBase<ModeIASolo> {
 public:
  static inline engine::Ref<engine::SceneObject> Coch;  // the jack as known when the turn started

  engine::Ref<engine::SceneObject> Main;

  // The style of a level: levels 1 to 24 cycle through 0 to 4, any other 4.
  static int TypeDuNiveau(int level);
  // How far short of its target a pointed ball is aimed, in arrow lengths.
  static float AvancePointe(int type);
  static const char* NomStyle(int type);

 protected:
  void Awake() override;
  int Niveau() const override;
  int RetourneType() override;
  engine::SceneObject* BouchonDuTour() override;
  bool PanneauLibre() const override;
  void Montre(bool tire, engine::Vec3 cible) override;
  void Vise(engine::Vec3 cible) override;
  void Lache(engine::SceneObject& bec, bool tire) override;
};

}  // namespace game
