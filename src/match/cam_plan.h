// The overhead camera, as far as the match needs it until the camera itself
// is built: whether its view is enlarged, the reframing size after a ranking
// and the line from the best ball to the jack.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class LineRenderer;
class SceneObject;
}  // namespace engine

namespace game {

class CamPlan : public engine::Component {
 public:
  static inline bool CamPlanOn = false;

  engine::Ref<engine::SceneObject> Main;
  engine::Ref<engine::LineRenderer> lr;
  float TargetSize = 0.3f;

  void SetFleche();
  void Recadre(float distance);
  void DesactiveCible() {}
  void LanceWaitMove();
};

}  // namespace game
