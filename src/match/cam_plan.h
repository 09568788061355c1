// The overhead camera, as far as the match needs it until the camera itself
// is built: whether its view is enlarged or changing size, whether it still
// reframes by itself, the reframing size after a ranking, the pan and the
// line from the best ball to the jack.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/vec.h"

namespace engine {
class LineRenderer;
class SceneObject;
}  // namespace engine

namespace game {

class CamPlan : public engine::Component {
 public:
  static inline bool CamPlanOn = false;
  static inline bool CamPlanZoom = false;
  static inline bool UpdateRecadre = false;

  engine::Ref<engine::SceneObject> Main;
  engine::Ref<engine::LineRenderer> lr;
  float TargetSize = 0.3f;
  float Vitesse = 1;  // pan: metres per thousand pixels

  void SetFleche();
  void Recadre(float distance);
  void DesactiveCible() {}
  void LanceWaitMove();
  // Pans by a finger's movement in pixels, keeping the view on the court.
  void Move(engine::Vec2 mouvement);
};

}  // namespace game
