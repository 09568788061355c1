// A slider: a value between a minimum and a maximum (whole numbers only if
// asked), shown by a fill and a handle and set by pressing or dragging along
// it. Its change callback runs whenever the value changes, from the pointer
// or from code, and not when set to the value it already has.
#pragma once

#include "engine/core/ref.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slide_direction.h"
#include "engine/ui/ui_event.h"

namespace engine {

class Slider : public Selectable {
 public:
  float value() const { return value_; }
  void SetValue(float v) { Set(v, true); }
  void SetValueWithoutNotify(float v) { Set(v, false); }
  float normalizedValue() const;
  void SetNormalizedValue(float n);
  float minValue() const { return min_; }
  float maxValue() const { return max_; }
  // Changing the range or the whole-number rule keeps the value inside it,
  // with a callback if that changes the value.
  void SetMinValue(float v);
  void SetMaxValue(float v);
  bool wholeNumbers() const { return whole_; }
  void SetWholeNumbers(bool on);
  SlideDirection direction() const { return direction_; }
  void SetDirection(SlideDirection d);
  RectTransform* fillRect() const { return fill_.get(); }
  void SetFillRect(RectTransform* r);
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
  float Constrain(float v) const;
  void UpdateVisuals();
  void FollowPointer(Vec2 screen);
  RectTransform* track() const;

  float min_ = 0, max_ = 1, value_ = 0;
  bool whole_ = false;
  SlideDirection direction_ = SlideDirection::LeftToRight;
  Ref<RectTransform> fill_, handle_;
  Vec2 grabOffset_;  // pointer offset from the handle's centre while dragging it
  UiEvent<float> onValueChanged_;
};

}  // namespace engine
