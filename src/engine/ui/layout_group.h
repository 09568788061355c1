// Base of the layout groups: each frame a group places its active children
// (anchored at its upper left) inside its rect less the padding, the block
// of children aligned by the child alignment.
#pragma once

#include <vector>

#include "engine/core/rect.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_anchor.h"
#include "engine/ui/ui_behaviour.h"

namespace engine {

struct Padding {
  float left = 0, right = 0, top = 0, bottom = 0;
};

class LayoutGroup : public UiBehaviour {
 public:
  Padding padding() const { return padding_; }
  void SetPadding(Padding p) { padding_ = p; }
  TextAnchor childAlignment() const { return childAlignment_; }
  void SetChildAlignment(TextAnchor a) { childAlignment_ = a; }

  virtual void Arrange() = 0;

 protected:
  std::vector<RectTransform*> Children() const;
  // Offset of a block of `used` size inside `available`, by the alignment.
  Vec2 AlignOffset(Vec2 used, Vec2 available) const;
  // Places a child's rect with its top-left corner at `topLeft` (measured
  // right and down from the group's inner top-left corner) and a size.
  void Place(RectTransform& child, Vec2 topLeft, Vec2 size) const;
  Rect inner() const;
  void CopyLayoutTo(LayoutGroup& copy) const {
    copy.padding_ = padding_;
    copy.childAlignment_ = childAlignment_;
  }

 private:
  Padding padding_;
  TextAnchor childAlignment_ = TextAnchor::UpperLeft;
};

}  // namespace engine
