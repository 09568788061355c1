// The end-of-mène scoring, as far as the match needs it until the flying
// balls are built: the commentary, then the scoring balls count one point
// each with a chime, farthest first, one second apart, and stop as soon as
// the match is over.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class SceneObject;
}

namespace game {

class MontePath : public engine::Component {
 public:
  static constexpr float kVol = 1.0f;

  engine::Ref<engine::SceneObject> Main;
  std::vector<engine::Ref<engine::SceneObject>> boules;
  bool RemonteBlanche = true;

  void Monte(int scoreMene);

 private:
  engine::Routine Remonte();
};

}  // namespace game
