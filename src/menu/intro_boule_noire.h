// The black ball of the title: the events of its animation (the touch of the
// ground starts the rolling sound and the ground line, a point of the roll
// starts the jack, the end of the track stops the line), and the line's
// first point following the ball while it draws.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/core/vec.h"

namespace game {

class IntroBouleNoire : public engine::Component {
 public:
  std::vector<engine::Vec3> posTrace;  // the ground line's points; the first follows the ball
  engine::Ref<engine::SceneObject> Coch;
  engine::Ref<engine::SceneObject> Trace;
  bool TraceSol = false;

  void TouchSol();
  void PrintEvent();
  void Fin();

 protected:
  void LateUpdate() override;
};

}  // namespace game
