/*
 * Copies a group's opacity to a new component; SetAlpha has already limited it.
 */
#include "engine/ui/canvas_group.h"

#include "engine/core/scene_object.h"

namespace engine {

UiBehaviour& CanvasGroup::CloneTo(SceneObject& target) const {
  auto& c = target.AddComponent<CanvasGroup>();
  c.alpha_ = alpha_;
  return c;
}

}  // namespace engine
