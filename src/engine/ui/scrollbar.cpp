#include "engine/ui/scrollbar.h"

#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/ui/clone_map.h"

namespace engine {

namespace {
float Along(Vec2 v, int axis) { return axis == 0 ? v.x : v.y; }
}  // namespace

void Scrollbar::Set(float v, bool notify) {
  if (std::isnan(v)) return;
  v = Clamp01(v);
  if (v == value_) return;
  value_ = v;
  UpdateVisuals();
  if (notify) onValueChanged_.Invoke(v);
}

void Scrollbar::SetSize(float s) {
  if (std::isnan(s)) return;
  size_ = Clamp01(s);
  UpdateVisuals();
}

void Scrollbar::SetDirection(SlideDirection d) {
  direction_ = d;
  UpdateVisuals();
}

void Scrollbar::SetHandleRect(RectTransform* r) {
  handle_ = r;
  UpdateVisuals();
}

void Scrollbar::UpdateVisuals() {
  RectTransform* handle = handle_.get();
  if (!handle) return;
  const int axis = SlideAxis(direction_);
  float lo = value_ * (1 - size_);
  float hi = lo + size_;
  if (SlideReversed(direction_)) {
    const float l = 1 - hi;
    hi = 1 - lo;
    lo = l;
  }
  Vec2 amin{0, 0}, amax{1, 1};
  (axis == 0 ? amin.x : amin.y) = lo;
  (axis == 0 ? amax.x : amax.y) = hi;
  handle->SetAnchors(amin, amax);
}

void Scrollbar::FollowPointer(Vec2 screen) {
  RectTransform* handle = handle_.get();
  RectTransform* track = handle ? handle->parentRect() : nullptr;
  Vec2 local;
  if (!track || !track->ScreenToLocal(screen, local)) return;
  const int axis = SlideAxis(direction_);
  const Rect r = track->rect();
  const float length = Along(r.size(), axis);
  const float travel = length * (1 - size_);
  if (travel <= 0) return;
  const float centre = Along(local, axis) - grabOffset_;
  float v = (centre - Along(r.min(), axis) - length * size_ / 2) / travel;
  if (SlideReversed(direction_)) v = 1 - v;
  SetValue(v);
}

void Scrollbar::OnPointerDown(PointerEvent& e) {
  if (!IsInteractable()) return;
  Selectable::OnPointerDown(e);
  grabOffset_ = 0;
  RectTransform* handle = handle_.get();
  RectTransform* track = handle ? handle->parentRect() : nullptr;
  Vec2 pointer, centre;
  if (track && handle->ContainsScreenPoint(e.position)) {
    if (track->ScreenToLocal(e.position, pointer) && handle->CenterIn(*track, centre)) {
      grabOffset_ = Along(pointer - centre, SlideAxis(direction_));
      return;
    }
  }
  FollowPointer(e.position);
}

void Scrollbar::OnDrag(PointerEvent& e) {
  if (IsInteractable()) FollowPointer(e.position);
}

UiBehaviour& Scrollbar::CloneTo(SceneObject& target) const {
  auto& c = target.AddComponent<Scrollbar>();
  CopySelectableTo(c);
  c.value_ = value_;
  c.size_ = size_;
  c.direction_ = direction_;
  c.handle_ = handle_;
  return c;
}

void Scrollbar::MapReferences(const UiBehaviour& source, const CloneMap& map) {
  Selectable::MapReferences(source, map);
  handle_ = map.Map(handle_);
  UpdateVisuals();
}

}  // namespace engine
