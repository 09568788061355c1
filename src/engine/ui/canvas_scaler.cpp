/*
 * Replaces unusable scaling values with defaults and reports a layout change after each set.
 */
#include "engine/ui/canvas_scaler.h"

#include "engine/core/scene_object.h"
#include "engine/ui/ui_system.h"

namespace engine {

void CanvasScaler::SetScaleFactor(float f) {
  // Zero, negative and NaN factors become 1, because Canvas::rootRect divides by this value.
  scaleFactor_ = f > 0.0f ? f : 1.0f;
  UiSystem::Of(engine()).LayoutChanged();
}

void CanvasScaler::SetReferencePixelsPerUnit(float v) {
  referencePixelsPerUnit_ = v > 0.0f ? v : 100.0f;
  UiSystem::Of(engine()).LayoutChanged();
}

UiBehaviour& CanvasScaler::CloneTo(SceneObject& target) const {
  auto& c = target.AddComponent<CanvasScaler>();
  c.scaleFactor_ = scaleFactor_;
  c.referencePixelsPerUnit_ = referencePixelsPerUnit_;
  return c;
}

}  // namespace engine
