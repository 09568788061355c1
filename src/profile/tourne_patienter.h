// The wait spinner: turns its element by `angle` degrees about the axis into
// the screen every `tps` seconds of game time, at most one step a frame and
// without making up steps that slow frames missed.
#pragma once

#include "engine/core/component.h"

namespace game {

class TournePatienter : public engine::Component {
 public:
  int angle = 0;
  float tps = 0;
  float limit = 0;  // game time since the scene loaded of the next step

 protected:
  void Update() override;
};

}  // namespace game
