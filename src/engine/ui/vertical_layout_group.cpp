/*
 * Copies a column group onto another object, with its settings passed through CopyBoxTo.
 */
#include "engine/ui/vertical_layout_group.h"

#include "engine/core/scene_object.h"

namespace engine {

UiBehaviour& VerticalLayoutGroup::CloneTo(SceneObject& target) const {
  auto& c = target.AddComponent<VerticalLayoutGroup>();
  CopyBoxTo(c);
  return c;
}

}  // namespace engine
