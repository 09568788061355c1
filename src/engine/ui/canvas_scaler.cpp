#include "engine/ui/canvas_scaler.h"

#include "engine/core/scene_object.h"

namespace engine {

UiBehaviour& CanvasScaler::CloneTo(SceneObject& target) const {
  auto& c = target.AddComponent<CanvasScaler>();
  c.scaleFactor_ = scaleFactor_;
  c.referencePixelsPerUnit_ = referencePixelsPerUnit_;
  return c;
}

}  // namespace engine
