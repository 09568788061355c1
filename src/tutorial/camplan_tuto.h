// The tutorial's overhead camera on "CameraPlan": the minimap in the
// bottom-left corner, enlarged by a tap and shrunk by the next one or by
// the overhead lesson, panned within the tutorial's court. It follows
// nothing: the view stays where the player leaves it.
#pragma once

#include "play/cam_plan_base.h"
#include "tutorial/principal_tuto.h"

namespace game {

class CamplanTuto final : public CamPlanBase<PrincipalTuto> {
 public:
  static constexpr float kTailleRecul = 0.35f;

  Objet Fleche;  // an arrow drawn on the view by the scene, if any

  // Removes the arrow (at each throw).
  void DestroyFleche();
  // Backs the view off to its standard size; for a scene control to call.
  void Recule();

 protected:
  engine::SceneObject* Jack() const override { return nullptr; }
  engine::SceneObject* Meilleure() const override { return nullptr; }
  // The side panels and the pause button hide until the view is small again.
  void AvantZoom() override;
};

}  // namespace game
