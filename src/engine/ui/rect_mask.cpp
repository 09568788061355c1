/*
 * Clones the mask by adding a new one, without settings.
 */
#include "engine/ui/rect_mask.h"

#include "engine/core/scene_object.h"

namespace engine {

UiBehaviour& RectMask::CloneTo(SceneObject& target) const { return target.AddComponent<RectMask>(); }

}  // namespace engine
