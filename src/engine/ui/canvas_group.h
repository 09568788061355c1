// An opacity for a whole subtree of widgets, multiplied into theirs (and
// into any group above it), used to fade panels in and out.
#pragma once

#include "engine/ui/ui_behaviour.h"

namespace engine {

class CanvasGroup : public UiBehaviour {
 public:
  float alpha() const { return alpha_; }
  void SetAlpha(float a) { alpha_ = a < 0.0f ? 0.0f : (a > 1.0f ? 1.0f : a); }

  UiBehaviour& CloneTo(SceneObject& target) const override;

 private:
  float alpha_ = 1;
};

}  // namespace engine
