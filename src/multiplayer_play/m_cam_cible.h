// The multiplayer match's target camera: the shared aiming view, its field
// of view narrowing to this device's player's ball set; the match screen's
// upper widgets leave while it opens and come back when it closes. A
// stored tilt control on a device without a gyroscope aims by touch.
#pragma once

#include "engine/core/ref.h"
#include "multiplayer/multi_manager.h"
#include "play/camera_cible_base.h"

namespace game {

class MuiJeu;

class MCamCible final : public CameraCibleBase<MultiManager> {
 public:
  engine::Ref<MuiJeu> mj;
  engine::Ref<MultiManager> mm;

  // The ball set the view narrows to: a set from another device outside
  // 0..4 is brought into it, an unset player reads as set 0; both logged.
  static int JeuLocal();

 protected:
  void Start() override;
  int JeuDuLanceur() const override { return JeuLocal(); }
  void ChampFini() override;
  void Ouvre() override;
  void Ferme() override;
};

}  // namespace game
