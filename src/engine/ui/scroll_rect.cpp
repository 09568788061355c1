#include "engine/ui/scroll_rect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/engine.h"
#include "engine/ui/clone_map.h"

namespace engine {

namespace {
float& At(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
float At(const Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }

// How far a drag past the edge shows: less and less as it goes on.
float RubberDelta(float overStretch, float viewSize) {
  if (viewSize <= 0) return 0;
  return (1 - 1 / (std::abs(overStretch) * 0.55f / viewSize + 1)) * viewSize * Sign(overStretch);
}

// A critically damped spring toward `target` over about `smoothTime`.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2 / smoothTime;
  const float x = omega * dt;
  const float exp = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * exp;
  float out = target + (change + temp) * exp;
  if ((target - current > 0) == (out > target)) {
    out = target;
    velocity = (out - target) / dt;
  }
  return out;
}
}  // namespace

RectTransform* ScrollRect::viewport() const {
  if (RectTransform* v = viewport_.get()) return v;
  return object().GetComponent<RectTransform>();
}

ScrollRect::Bounds ScrollRect::ComputeBounds() const {
  Bounds b;
  RectTransform* view = viewport();
  RectTransform* content = content_.get();
  if (!view) return b;
  b.view = view->rect();
  if (!content) {
    b.content = b.view;
    return b;
  }
  const Mat4 toView = view->localToScreen().Inverse() * content->localToScreen();
  const Rect r = content->rect();
  Vec2 lo{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
  Vec2 hi = -lo;
  for (Vec2 c : {r.min(), r.max(), Vec2{r.x, r.y + r.height}, Vec2{r.x + r.width, r.y}}) {
    const Vec3 p = toView.TransformPoint({c.x, c.y, 0});
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  // Content smaller than the view is treated as filling it around its pivot.
  const Vec2 pivot = content->pivot();
  for (int axis = 0; axis < 2; ++axis) {
    const float excess = At(b.view.size(), axis) - (At(hi, axis) - At(lo, axis));
    if (excess > 0) {
      At(lo, axis) -= excess * At(pivot, axis);
      At(hi, axis) += excess * (1 - At(pivot, axis));
    }
  }
  b.content = Rect::MinMax(lo, hi);
  return b;
}

Vec2 ScrollRect::Offset(const Bounds& b, Vec2 delta) const {
  Vec2 offset;
  if (movement_ == Movement::Unrestricted) return offset;
  const bool enabled[2] = {horizontal_, vertical_};
  for (int axis = 0; axis < 2; ++axis) {
    if (!enabled[axis]) continue;
    const float lo = At(b.content.min(), axis) + At(delta, axis);
    const float hi = At(b.content.max(), axis) + At(delta, axis);
    const float toMin = At(b.view.min(), axis) - lo;
    const float toMax = At(b.view.max(), axis) - hi;
    // The top (or left) edge wins when the content is pulled both ways.
    if (axis == 1) {
      if (toMax > 0.001f) At(offset, axis) = toMax;
      else if (toMin < -0.001f) At(offset, axis) = toMin;
    } else {
      if (toMin < -0.001f) At(offset, axis) = toMin;
      else if (toMax > 0.001f) At(offset, axis) = toMax;
    }
  }
  return offset;
}

float ScrollRect::Normalized(int axis) const {
  const Bounds b = ComputeBounds();
  const float hidden = At(b.content.size(), axis) - At(b.view.size(), axis);
  const float past = At(b.view.min(), axis) - At(b.content.min(), axis);
  if (hidden <= 0.001f) return past > 0.001f ? 1.0f : 0.0f;
  return past / hidden;
}

void ScrollRect::SetNormalized(int axis, float value) {
  RectTransform* content = content_.get();
  if (!content || std::isnan(value)) return;
  const Bounds b = ComputeBounds();
  const float hidden = At(b.content.size(), axis) - At(b.view.size(), axis);
  const float wantedMin = At(b.view.min(), axis) - value * hidden;
  Vec2 p = content->anchoredPosition();
  const float moved = At(p, axis) + wantedMin - At(b.content.min(), axis);
  if (std::abs(moved - At(p, axis)) <= 0.01f) return;
  At(p, axis) = moved;
  content->SetAnchoredPosition(p);
  At(velocity_, axis) = 0;
}

void ScrollRect::SetNormalizedPosition(Vec2 p) {
  SetNormalized(0, p.x);
  SetNormalized(1, p.y);
}

void ScrollRect::SetContentPosition(Vec2 p) {
  RectTransform* content = content_.get();
  if (!content) return;
  const Vec2 now = content->anchoredPosition();
  if (!horizontal_) p.x = now.x;
  if (!vertical_) p.y = now.y;
  if (p != now) content->SetAnchoredPosition(p);
}

void ScrollRect::OnInitializePotentialDrag(PointerEvent&) { velocity_ = {}; }

void ScrollRect::OnBeginDrag(PointerEvent& e) {
  RectTransform* view = viewport();
  if (!isActiveAndEnabled() || !content_ || !view) return;
  if (!view->ScreenToLocal(e.position, pointerStart_)) return;
  contentStart_ = content_->anchoredPosition();
  dragging_ = true;
}

void ScrollRect::OnDrag(PointerEvent& e) {
  RectTransform* view = viewport();
  Vec2 local;
  if (!dragging_ || !content_ || !view || !view->ScreenToLocal(e.position, local)) return;
  Vec2 p = contentStart_ + (local - pointerStart_);
  const Bounds b = ComputeBounds();
  const Vec2 offset = Offset(b, p - content_->anchoredPosition());
  p += offset;
  if (movement_ == Movement::Elastic) {
    for (int axis = 0; axis < 2; ++axis)
      if (At(offset, axis) != 0) At(p, axis) -= RubberDelta(At(offset, axis), At(b.view.size(), axis));
  }
  SetContentPosition(p);
}

void ScrollRect::OnEndDrag(PointerEvent&) { dragging_ = false; }

void ScrollRect::OnScroll(PointerEvent& e) {
  if (!isActiveAndEnabled() || !content_) return;
  // Wheel away from the player shows what is above: the content goes down.
  Vec2 delta{e.scrollDelta.x, -e.scrollDelta.y};
  if (vertical_ && !horizontal_) {
    if (std::abs(delta.x) > std::abs(delta.y)) delta.y = delta.x;
    delta.x = 0;
  }
  if (horizontal_ && !vertical_) {
    if (std::abs(delta.y) > std::abs(delta.x)) delta.x = delta.y;
    delta.y = 0;
  }
  Vec2 p = content_->anchoredPosition() + delta * sensitivity_;
  if (movement_ == Movement::Clamped) p += Offset(ComputeBounds(), p - content_->anchoredPosition());
  SetContentPosition(p);
}

void ScrollRect::LateUpdate() {
  RectTransform* content = content_.get();
  if (!content) return;
  const float dt = time().unscaledDeltaTime;
  Bounds b = ComputeBounds();
  Vec2 offset = Offset(b, {});
  if (!dragging_ && dt > 0 && (offset != Vec2{} || velocity_ != Vec2{})) {
    Vec2 p = content->anchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
      float& v = At(velocity_, axis);
      if (movement_ == Movement::Elastic && At(offset, axis) != 0) {
        At(p, axis) = SmoothDamp(At(p, axis), At(p, axis) + At(offset, axis), v, elasticity_, dt);
        if (std::abs(v) < 1) v = 0;
      } else if (inertia_) {
        v *= std::pow(deceleration_, dt);
        if (std::abs(v) < 1) v = 0;
        At(p, axis) += v * dt;
      } else {
        v = 0;
      }
    }
    if (movement_ == Movement::Clamped) p += Offset(b, p - content->anchoredPosition());
    SetContentPosition(p);
    b = ComputeBounds();
  }
  if (dragging_ && inertia_ && dt > 0) {
    const Vec2 now = (content->anchoredPosition() - previousPosition_) / dt;
    velocity_ = velocity_ + (now - velocity_) * std::min(1.0f, dt * 10);
  }
  const Vec2 position = content->anchoredPosition();
  if (!hasPrevious_ || !(b.view == previous_.view) || !(b.content == previous_.content) ||
      position != previousPosition_) {
    UpdateScrollbars(b, Offset(b, {}));
    onValueChanged_.Invoke(normalizedPosition());
  }
  hasPrevious_ = true;
  previous_ = b;
  previousPosition_ = position;
}

void ScrollRect::OnDisable() {
  dragging_ = false;
  velocity_ = {};
}

void ScrollRect::UpdateScrollbars(const Bounds& b, Vec2 offset) {
  Scrollbar* bars[2] = {hBar_.get(), vBar_.get()};
  for (int axis = 0; axis < 2; ++axis) {
    Scrollbar* bar = bars[axis];
    if (!bar) continue;
    const float contentSize = At(b.content.size(), axis);
    bar->SetSize(contentSize > 0 ? Clamp01((At(b.view.size(), axis) - std::abs(At(offset, axis))) / contentSize) : 1);
    bar->SetValueWithoutNotify(Normalized(axis));
  }
}

void ScrollRect::ListenTo(Scrollbar* bar, int axis) {
  if (!bar) return;
  Ref<ScrollRect> self(this);
  Ref<Scrollbar> which(bar);
  bar->onValueChanged().AddListener([self, which, axis](float v) {
    ScrollRect* s = self.get();
    // A bar that was replaced since no longer drives this view.
    if (!s || (axis == 0 ? s->hBar_ : s->vBar_) != which) return;
    s->SetNormalized(axis, v);
  });
}

void ScrollRect::SetHorizontalScrollbar(Scrollbar* bar) {
  hBar_ = bar;
  ListenTo(bar, 0);
}

void ScrollRect::SetVerticalScrollbar(Scrollbar* bar) {
  vBar_ = bar;
  ListenTo(bar, 1);
}

UiBehaviour& ScrollRect::CloneTo(SceneObject& target) const {
  auto& c = target.AddComponent<ScrollRect>();
  c.content_ = content_;
  c.viewport_ = viewport_;
  c.horizontal_ = horizontal_;
  c.vertical_ = vertical_;
  c.movement_ = movement_;
  c.elasticity_ = elasticity_;
  c.inertia_ = inertia_;
  c.deceleration_ = deceleration_;
  c.sensitivity_ = sensitivity_;
  return c;
}

void ScrollRect::MapReferences(const UiBehaviour& source, const CloneMap& map) {
  const auto& s = static_cast<const ScrollRect&>(source);
  content_ = map.Map(content_);
  viewport_ = map.Map(viewport_);
  SetHorizontalScrollbar(map.Map(s.hBar_).get());
  SetVerticalScrollbar(map.Map(s.vBar_).get());
}

}  // namespace engine
