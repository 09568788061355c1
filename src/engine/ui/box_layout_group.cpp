/*
 * Lays children out in two passes along one axis, using index 0 for width and 1 for height so that
 * rows and columns share the arithmetic. The first pass settles the sizes and their sum; the
 * second places each child from a running position, after the whole block has been aligned.
 */
#include "engine/ui/box_layout_group.h"

namespace engine {

void BoxLayoutGroup::Arrange() {
  const std::vector<RectTransform*> children = Children();
  if (children.empty()) return;
  const Rect in = inner();
  const int along = vertical_ ? 1 : 0;
  const float avail[2] = {in.width, in.height};
  const bool control[2] = {controlWidth_, controlHeight_};
  const bool expand[2] = {expandWidth_, expandHeight_};
  const auto n = static_cast<float>(children.size());
  // Space left for the children themselves: three in a width of 110 with spacing 10 share 90, or
  // 30 each when controlled and expanded.
  const float room = avail[along] - spacing_ * (n - 1);

  std::vector<Vec2> sizes;
  float total = 0;
  for (RectTransform* c : children) {
    Vec2 size = c->rect().size();
    float s[2] = {size.x, size.y};
    if (control[along] && expand[along]) s[along] = room / n;
    if (control[1 - along]) s[1 - along] = avail[1 - along];
    sizes.push_back({s[0], s[1]});
    total += s[along];
  }
  // Force-expanding without control: each child's slot grows by a share of the room left.
  const float extra = !control[along] && expand[along] && room > total ? (room - total) / n : 0;
  const float used = total + extra * n + spacing_ * (n - 1);
  const Vec2 block = vertical_ ? Vec2{avail[0], used} : Vec2{used, avail[1]};
  const Vec2 start = AlignOffset(block, {in.width, in.height});
  const Vec2 f = AnchorFraction(childAlignment());

  float pos = vertical_ ? start.y : start.x;
  for (std::size_t i = 0; i < children.size(); ++i) {
    const Vec2 size = sizes[i];
    const float s[2] = {size.x, size.y};
    // Alignment also places the child inside its enlarged slot; the vertical fraction is flipped
    // because pos grows downwards from the top.
    const float inSlot = extra * (vertical_ ? 1.0f - f.y : f.x);
    const float cross = (avail[1 - along] - s[1 - along]) * (vertical_ ? f.x : 1.0f - f.y);
    const Vec2 topLeft = vertical_ ? Vec2{cross, pos + inSlot} : Vec2{pos + inSlot, cross};
    Place(*children[i], topLeft, size);
    pos += s[along] + extra + spacing_;
  }
}

void BoxLayoutGroup::CopyBoxTo(BoxLayoutGroup& copy) const {
  CopyLayoutTo(copy);
  copy.spacing_ = spacing_;
  copy.controlWidth_ = controlWidth_;
  copy.controlHeight_ = controlHeight_;
  copy.expandWidth_ = expandWidth_;
  copy.expandHeight_ = expandHeight_;
}

}  // namespace engine
