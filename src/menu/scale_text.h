// A title letter's pop: its scale grows from nothing to full over 2 s with
// an elastic overshoot. The end of the letter named with "e_1" ends the
// intro for the menu.
#pragma once

#include "engine/core/component.h"
#include "engine/core/vec.h"

namespace game {

class ScaleText : public engine::Component {
 public:
  static constexpr float kDuree = 2;

  void Scale();
  void MyUpdate(engine::Vec3 echelle);
  void End();
};

}  // namespace game
