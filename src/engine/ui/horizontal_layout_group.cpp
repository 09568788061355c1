/*
 * Clones the row group onto another object, its settings carried over by CopyBoxTo.
 */
#include "engine/ui/horizontal_layout_group.h"

#include "engine/core/scene_object.h"

namespace engine {

UiBehaviour& HorizontalLayoutGroup::CloneTo(SceneObject& target) const {
  auto& c = target.AddComponent<HorizontalLayoutGroup>();
  CopyBoxTo(c);
  return c;
}

}  // namespace engine
