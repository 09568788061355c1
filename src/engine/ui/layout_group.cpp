#include "engine/ui/layout_group.h"

#include "engine/core/scene_object.h"

namespace engine {

std::vector<RectTransform*> LayoutGroup::Children() const {
  std::vector<RectTransform*> out;
  for (Transform* t : transform().children()) {
    SceneObject& o = t->object();
    if (!o.activeInHierarchy() || o.destroyed()) continue;
    if (auto* rt = o.GetComponent<RectTransform>()) out.push_back(rt);
  }
  return out;
}

Rect LayoutGroup::inner() const {
  const Rect r = RectTransform::Of(object()).rect();
  return {r.x + padding_.left, r.y + padding_.bottom, r.width - padding_.left - padding_.right,
          r.height - padding_.top - padding_.bottom};
}

Vec2 LayoutGroup::AlignOffset(Vec2 used, Vec2 available) const {
  const Vec2 f = AnchorFraction(childAlignment_);
  // Down from the top: an upper alignment gives 0, a lower one all the room left.
  return {(available.x - used.x) * f.x, (available.y - used.y) * (1.0f - f.y)};
}

void LayoutGroup::Place(RectTransform& child, Vec2 topLeft, Vec2 size) const {
  const Rect in = inner();
  const Rect own = RectTransform::Of(object()).rect();
  // Anchored at the group's upper-left corner; positions are from there.
  const Vec2 corner{in.x - own.x, in.y + in.height - (own.y + own.height)};
  const Vec3 s = child.transform().localScale();
  const Vec2 pivot = child.pivot();
  const Vec2 position{corner.x + topLeft.x + pivot.x * size.x * s.x,
                      corner.y - topLeft.y - (1.0f - pivot.y) * size.y * s.y};
  // Each setter invalidates every cached rect of the UI: only a change is set.
  if (child.anchorMin() != Vec2{0, 1} || child.anchorMax() != Vec2{0, 1}) child.SetAnchors({0, 1}, {0, 1});
  if (child.sizeDelta() != size) child.SetSizeDelta(size);
  if (child.anchoredPosition() != position) child.SetAnchoredPosition(position);
}

}  // namespace engine
