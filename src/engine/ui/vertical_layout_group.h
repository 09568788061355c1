// Children in one column, top to bottom.
#pragma once

#include "engine/ui/box_layout_group.h"

namespace engine {

class VerticalLayoutGroup : public BoxLayoutGroup {
 public:
  VerticalLayoutGroup() : BoxLayoutGroup(true) {}
  UiBehaviour& CloneTo(SceneObject& target) const override;
};

}  // namespace engine
