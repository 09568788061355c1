// A scroll view: a content rect moved inside a viewport by dragging or the
// wheel, horizontally and/or vertically. Past the content's edges it moves
// freely, stops (clamped) or stretches and springs back (elastic); released
// while moving it glides on and slows down (inertia). The normalised
// position is 0 at the left or bottom edge and 1 at the right or top edge,
// beyond those while it overshoots. The change callback runs, at most once
// a frame, when the content moved or a size changed.
#pragma once

#include "engine/core/ref.h"
#include "engine/core/rect.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/ui_behaviour.h"
#include "engine/ui/ui_event.h"
#include "engine/ui/ui_event_handler.h"

namespace engine {

class ScrollRect : public UiBehaviour, public UiEventHandler {
 public:
  enum class Movement { Unrestricted, Elastic, Clamped };

  RectTransform* content() const { return content_.get(); }
  void SetContent(RectTransform* r) { content_ = r; }
  // The viewport; its own rect when none is set.
  RectTransform* viewport() const;
  void SetViewport(RectTransform* r) { viewport_ = r; }
  bool horizontal() const { return horizontal_; }
  bool vertical() const { return vertical_; }
  void SetAxes(bool horizontal, bool vertical) { horizontal_ = horizontal, vertical_ = vertical; }
  Movement movementType() const { return movement_; }
  void SetMovementType(Movement m) { movement_ = m; }
  float elasticity() const { return elasticity_; }
  void SetElasticity(float seconds) { elasticity_ = seconds; }
  bool inertia() const { return inertia_; }
  void SetInertia(bool on) { inertia_ = on; }
  // Fraction of the speed kept after one second of gliding.
  float decelerationRate() const { return deceleration_; }
  void SetDecelerationRate(float r) { deceleration_ = Clamp01(r); }
  // Pixels per wheel step.
  float scrollSensitivity() const { return sensitivity_; }
  void SetScrollSensitivity(float s) { sensitivity_ = s; }
  Vec2 velocity() const { return velocity_; }
  Scrollbar* horizontalScrollbar() const { return hBar_.get(); }
  Scrollbar* verticalScrollbar() const { return vBar_.get(); }
  void SetHorizontalScrollbar(Scrollbar* bar);
  void SetVerticalScrollbar(Scrollbar* bar);

  Vec2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
  void SetNormalizedPosition(Vec2 p);
  float horizontalNormalizedPosition() const { return Normalized(0); }
  float verticalNormalizedPosition() const { return Normalized(1); }
  void SetHorizontalNormalizedPosition(float v) { SetNormalized(0, v); }
  void SetVerticalNormalizedPosition(float v) { SetNormalized(1, v); }

  UiEvent<Vec2>& onValueChanged() { return onValueChanged_; }

  unsigned handledEvents() const override { return kDrag | kScroll; }
  void OnInitializePotentialDrag(PointerEvent& e) override;
  void OnBeginDrag(PointerEvent& e) override;
  void OnDrag(PointerEvent& e) override;
  void OnEndDrag(PointerEvent& e) override;
  void OnScroll(PointerEvent& e) override;

  UiBehaviour& CloneTo(SceneObject& target) const override;
  void MapReferences(const UiBehaviour& source, const CloneMap& map) override;

 protected:
  void LateUpdate() override;
  void OnDisable() override;

 private:
  struct Bounds {
    Rect view, content;  // in the viewport's space
  };
  Bounds ComputeBounds() const;
  Vec2 Offset(const Bounds& b, Vec2 delta) const;
  float Normalized(int axis) const;
  void SetNormalized(int axis, float value);
  void SetContentPosition(Vec2 p);
  void UpdateScrollbars(const Bounds& b, Vec2 offset);
  void ListenTo(Scrollbar* bar, int axis);

  Ref<RectTransform> content_, viewport_;
  Ref<Scrollbar> hBar_, vBar_;
  bool horizontal_ = true, vertical_ = true;
  Movement movement_ = Movement::Elastic;
  float elasticity_ = 0.1f;
  bool inertia_ = true;
  float deceleration_ = 0.135f;
  float sensitivity_ = 20;
  Vec2 velocity_;
  bool dragging_ = false;
  Vec2 pointerStart_, contentStart_;
  bool hasPrevious_ = false;
  Bounds previous_;
  Vec2 previousPosition_;
  UiEvent<Vec2> onValueChanged_;
};

}  // namespace engine
