// The title intro on "Main". Until the intro itself is built, both ways in
// end it at once: the title is simply there.
#pragma once

#include "engine/core/component.h"

namespace game {

class Intro : public engine::Component {
 public:
  bool Apparition = false;  // the title is being revealed

  void Starter();
  void RegleFin();
};

}  // namespace game
