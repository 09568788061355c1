// Clips the widgets below it to its rect on the screen (a scroll view's
// viewport); the pointer does not reach them outside it either.
#pragma once

#include "engine/ui/ui_behaviour.h"

namespace engine {

class RectMask : public UiBehaviour {
 public:
  UiBehaviour& CloneTo(SceneObject& target) const override;
};

}  // namespace engine
