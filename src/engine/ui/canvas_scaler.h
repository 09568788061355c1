// How a root canvas's units become screen pixels: a constant scale factor
// (1 by default: the game lays its screens out in pixels), and the sprites'
// reference pixels per unit, which sets how large sliced borders are drawn.
#pragma once

#include "engine/ui/ui_behaviour.h"

namespace engine {

class CanvasScaler : public UiBehaviour {
 public:
  float scaleFactor() const { return scaleFactor_; }
  void SetScaleFactor(float f);
  float referencePixelsPerUnit() const { return referencePixelsPerUnit_; }
  void SetReferencePixelsPerUnit(float v);

  UiBehaviour& CloneTo(SceneObject& target) const override;

 private:
  float scaleFactor_ = 1;
  float referencePixelsPerUnit_ = 100;
};

}  // namespace engine
