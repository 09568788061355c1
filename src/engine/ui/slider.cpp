#include "engine/ui/slider.h"

#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/ui/clone_map.h"

namespace engine {

float Slider::Constrain(float v) const {
  v = Clamp(v, std::min(min_, max_), std::max(min_, max_));
  return whole_ ? std::round(v) : v;
}

void Slider::Set(float v, bool notify) {
  if (std::isnan(v)) return;
  v = Constrain(v);
  if (v == value_) return;
  value_ = v;
  UpdateVisuals();
  if (notify) onValueChanged_.Invoke(v);
}

float Slider::normalizedValue() const { return min_ == max_ ? 0.0f : InverseLerp(min_, max_, value_); }

void Slider::SetNormalizedValue(float n) { SetValue(LerpUnclamped(min_, max_, Clamp01(n))); }

void Slider::SetMinValue(float v) {
  min_ = v;
  Set(value_, true);
  UpdateVisuals();
}

void Slider::SetMaxValue(float v) {
  max_ = v;
  Set(value_, true);
  UpdateVisuals();
}

void Slider::SetWholeNumbers(bool on) {
  whole_ = on;
  Set(value_, true);
  UpdateVisuals();
}

void Slider::SetDirection(SlideDirection d) {
  direction_ = d;
  UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* r) {
  fill_ = r;
  UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* r) {
  handle_ = r;
  UpdateVisuals();
}

void Slider::UpdateVisuals() {
  const int axis = SlideAxis(direction_);
  const bool reversed = SlideReversed(direction_);
  const float n = normalizedValue();
  if (RectTransform* fill = fill_.get()) {
    Vec2 lo{0, 0}, hi{1, 1};
    float* end = reversed ? (axis == 0 ? &lo.x : &lo.y) : (axis == 0 ? &hi.x : &hi.y);
    *end = reversed ? 1 - n : n;
    fill->SetAnchors(lo, hi);
  }
  if (RectTransform* handle = handle_.get()) {
    Vec2 lo{0, 0}, hi{1, 1};
    const float at = reversed ? 1 - n : n;
    (axis == 0 ? lo.x : lo.y) = at;
    (axis == 0 ? hi.x : hi.y) = at;
    handle->SetAnchors(lo, hi);
  }
}

RectTransform* Slider::track() const {
  RectTransform* part = handle_ ? handle_.get() : fill_.get();
  return part ? part->parentRect() : nullptr;
}

void Slider::FollowPointer(Vec2 screen) {
  RectTransform* t = track();
  Vec2 local;
  if (!t || !t->ScreenToLocal(screen, local)) return;
  local -= grabOffset_;
  const Rect r = t->rect();
  const int axis = SlideAxis(direction_);
  const float length = axis == 0 ? r.width : r.height;
  if (length <= 0) return;
  float n = ((axis == 0 ? local.x - r.x : local.y - r.y)) / length;
  if (SlideReversed(direction_)) n = 1 - n;
  SetNormalizedValue(n);
}

void Slider::OnPointerDown(PointerEvent& e) {
  if (!IsInteractable()) return;
  Selectable::OnPointerDown(e);
  grabOffset_ = {};
  // Grabbing the handle keeps it under the pointer where it was taken;
  // elsewhere the handle jumps to the pointer.
  RectTransform* handle = handle_.get();
  RectTransform* t = track();
  Vec2 pointer, centre;
  if (handle && t && handle->ContainsScreenPoint(e.position)) {
    if (t->ScreenToLocal(e.position, pointer) && handle->CenterIn(*t, centre)) {
      grabOffset_ = pointer - centre;
      return;
    }
  }
  FollowPointer(e.position);
}

void Slider::OnDrag(PointerEvent& e) {
  if (IsInteractable()) FollowPointer(e.position);
}

UiBehaviour& Slider::CloneTo(SceneObject& target) const {
  auto& c = target.AddComponent<Slider>();
  CopySelectableTo(c);
  c.min_ = min_;
  c.max_ = max_;
  c.value_ = value_;
  c.whole_ = whole_;
  c.direction_ = direction_;
  c.fill_ = fill_;
  c.handle_ = handle_;
  return c;
}

void Slider::MapReferences(const UiBehaviour& source, const CloneMap& map) {
  Selectable::MapReferences(source, map);
  fill_ = map.Map(fill_);
  handle_ = map.Map(handle_);
  UpdateVisuals();
}

}  // namespace engine
