// A scrollbar: a handle of a given size (a fraction of the track) at a
// value from 0 to 1, dragged along its track; a press beside the handle
// brings the handle's centre there. A scroll view drives it and follows it.
#pragma once

#include "engine/core/ref.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slide_direction.h"
#include "engine/ui/ui_event.h"

namespace engine {

class Scrollbar : public Selectable {
 public:
  float value() const { return value_; }
  void SetValue(float v) { Set(v, true); }
  void SetValueWithoutNotify(float v) { Set(v, false); }
  float size() const { return size_; }
  void SetSize(float s);
  SlideDirection direction() const { return direction_; }
  void SetDirection(SlideDirection d);
  RectTransform* handleRect() const { return handle_.get(); }
  void SetHandleRect(RectTransform* r);
  UiEvent<float>& onValueChanged() { return onValueChanged_; }

  unsigned handledEvents() const override { return Selectable::handledEvents() | kDrag; }
  void OnPointerDown(PointerEvent& e) override;
  void OnDrag(PointerEvent& e) override;
  UiBehaviour& CloneTo(SceneObject& target) const override;
  void MapReferences(const UiBehaviour& source, const CloneMap& map) override;

 private:
  void Set(float v, bool notify);
  void UpdateVisuals();
  void FollowPointer(Vec2 screen);

  float value_ = 0, size_ = 0.2f;
  SlideDirection direction_ = SlideDirection::BottomToTop;
  Ref<RectTransform> handle_;
  float grabOffset_ = 0;  // along the track, from the handle's centre
  UiEvent<float> onValueChanged_;
};

}  // namespace engine
