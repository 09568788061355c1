// Children in one row, left to right.
#pragma once

#include "engine/ui/box_layout_group.h"

namespace engine {

class HorizontalLayoutGroup : public BoxLayoutGroup {
 public:
  HorizontalLayoutGroup() : BoxLayoutGroup(false) {}
  UiBehaviour& CloneTo(SceneObject& target) const override;
};

}  // namespace engine
