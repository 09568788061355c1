// Children in one row or one column with spacing between them. A group that
// controls its children's size sets it: across, to the group's inner size;
// along, to equal shares of the room when it also force-expands them. A
// group that only force-expands spreads the room left between the children.
#pragma once

#include "engine/ui/layout_group.h"

namespace engine {

class BoxLayoutGroup : public LayoutGroup {
 public:
  float spacing() const { return spacing_; }
  void SetSpacing(float s) { spacing_ = s; }
  bool childControlWidth() const { return controlWidth_; }
  bool childControlHeight() const { return controlHeight_; }
  void SetChildControlSize(bool width, bool height) { controlWidth_ = width, controlHeight_ = height; }
  bool childForceExpandWidth() const { return expandWidth_; }
  bool childForceExpandHeight() const { return expandHeight_; }
  void SetChildForceExpand(bool width, bool height) { expandWidth_ = width, expandHeight_ = height; }

  void Arrange() override;

 protected:
  explicit BoxLayoutGroup(bool vertical) : vertical_(vertical) {}
  void CopyBoxTo(BoxLayoutGroup& copy) const;

 private:
  bool vertical_;
  float spacing_ = 0;
  bool controlWidth_ = false, controlHeight_ = false;
  bool expandWidth_ = true, expandHeight_ = true;
};

}  // namespace engine
