/*
 * Runs every active tween from one list: each Value, ScaleTo or MoveTo call adds an entry, and
 * Advance moves them all once per frame. A tween holds closures, so Advance needs no knowledge of
 * the value type: begin_ captures a start value, apply_ turns an eased fraction into a value,
 * onComplete_ ends it. Cancelling only sets done_, and the sweep at the end of Advance does the
 * erasing, because callbacks may cancel or add tweens while the loop is running.
 */
#include "engine/core/tween.h"

#include <exception>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"

namespace engine {

namespace {
template <typename T>
T LerpValue(T a, T b, float t) { return a + (b - a) * t; }
// Eases may overshoot, so colours are not clamped either.
Color LerpValue(Color a, Color b, float t) { return Color::LerpUnclamped(a, b, t); }
// Found by ValueSetter through overload resolution, since the generic form would need arithmetic
// operators on Rect.
Rect LerpValue(Rect a, Rect b, float t) {
  return {LerpValue(a.x, b.x, t), LerpValue(a.y, b.y, t), LerpValue(a.width, b.width, t),
          LerpValue(a.height, b.height, t)};
}

template <typename T>
std::function<void(float)> ValueSetter(T from, T to, std::function<void(T)> cb) {
  // The closure owns copies of both ends and the callback. With an empty callback the tween still
  // runs its full time and still calls onComplete_, so it can serve as a plain timer.
  return [from, to, cb = std::move(cb)](float t) {
    if (cb) cb(LerpValue(from, to, t));
  };
}
}  // namespace

// The returned reference survives growth of tweens_, because the vector holds pointers to heap
// objects. It dies when Advance sweeps the finished tween, so code that wants to cancel later
// should keep the id.
Tween& Tweens::Make(SceneObject& owner, float duration) {
  auto tw = std::make_unique<Tween>();
  tw->id_ = nextId_++;
  tw->owner_ = Ref<SceneObject>(owner);
  tw->duration_ = duration;
  tw->createdFrame_ = time_.frameCount;
  tweens_.push_back(std::move(tw));
  return *tweens_.back();
}

template <typename T>
Tween& Tweens::MakeValue(SceneObject& owner, T from, T to, float duration, std::function<void(T)> cb) {
  Tween& tw = Make(owner, duration);
  tw.apply_ = ValueSetter(from, to, std::move(cb));
  return tw;
}

Tween& Tweens::Value(SceneObject& owner, float from, float to, float duration, std::function<void(float)> cb) {
  return MakeValue(owner, from, to, duration, std::move(cb));
}
Tween& Tweens::Value(SceneObject& owner, Vec2 from, Vec2 to, float duration, std::function<void(Vec2)> cb) {
  return MakeValue(owner, from, to, duration, std::move(cb));
}
Tween& Tweens::Value(SceneObject& owner, Vec3 from, Vec3 to, float duration, std::function<void(Vec3)> cb) {
  return MakeValue(owner, from, to, duration, std::move(cb));
}
Tween& Tweens::Value(SceneObject& owner, Color from, Color to, float duration, std::function<void(Color)> cb) {
  return MakeValue(owner, from, to, duration, std::move(cb));
}

Tween& Tweens::Value(SceneObject& owner, Rect from, Rect to, float duration, std::function<void(Rect)> cb) {
  return MakeValue(owner, from, to, duration, std::move(cb));
}

Tween& Tweens::ScaleTo(SceneObject& target, Vec3 scale, float duration) {
  Tween& tw = Make(target, duration);
  // Both closures need the same start value: begin_ writes it after the delay and apply_ reads it
  // each frame, hence the shared allocation.
  auto from = std::make_shared<Vec3>();
  Ref<SceneObject> obj(target);
  tw.begin_ = [obj, from] { *from = obj->transform().localScale(); };
  tw.apply_ = [obj, from, scale](float t) { obj->transform().SetLocalScale(LerpValue(*from, scale, t)); };
  return tw;
}

Tween& Tweens::MoveTo(SceneObject& target, Vec3 position, float duration, bool local) {
  Tween& tw = Make(target, duration);
  auto from = std::make_shared<Vec3>();
  Ref<SceneObject> obj(target);
  tw.begin_ = [obj, from, local] {
    *from = local ? obj->transform().localPosition() : obj->transform().position();
  };
  tw.apply_ = [obj, from, position, local](float t) {
    Vec3 p = LerpValue(*from, position, t);
    if (local) obj->transform().SetLocalPosition(p);
    else obj->transform().SetPosition(p);
  };
  return tw;
}

void Tweens::Cancel(std::uint64_t id) {
  for (auto& tw : tweens_)
    if (tw->id_ == id) tw->done_ = true;
}

void Tweens::CancelAll(const SceneObject& owner) {
  for (auto& tw : tweens_)
    if (tw->owner_.get() == &owner) tw->done_ = true;
}

// A tween still waiting out its delay counts as active here.
bool Tweens::IsTweening(const SceneObject& owner) const {
  for (const auto& tw : tweens_)
    if (!tw->done_ && tw->owner_.get() == &owner) return true;
  return false;
}

std::size_t Tweens::Count() const {
  std::size_t n = 0;
  for (const auto& tw : tweens_) n += tw->done_ ? 0 : 1;
  return n;
}

void Tweens::Advance(float gameDelta, float realDelta) {
  // Tweens made during this pass (from a callback) start on the next frame.
  const std::size_t n = tweens_.size();
  for (std::size_t i = 0; i < n; ++i) {
    Tween& tw = *tweens_[i];
    if (tw.done_) continue;
    if (!tw.owner_) {
      tw.done_ = true;
      continue;
    }
    // A tween made earlier in this same frame also waits, so it is not charged for time that
    // passed before it existed.
    if (tw.createdFrame_ >= time_.frameCount) continue;
    tw.elapsed_ += tw.realTime_ ? realDelta : gameDelta;
    if (tw.elapsed_ < tw.delay_) continue;
    try {
      if (!tw.started_) {
        tw.started_ = true;
        if (tw.begin_) tw.begin_();
      }
      // Time past the delay carries over: with delay 0.5, duration 1 and elapsed 0.75, t is 0.25.
      // A zero or negative duration jumps straight to the end value.
      float t = tw.duration_ <= 0 ? 1.0f : static_cast<float>((tw.elapsed_ - tw.delay_) / tw.duration_);
      if (t > 1) t = 1;
      // The owner is tested again before each callback, as the one before it may have destroyed
      // the object.
      if (tw.apply_ && tw.owner_) tw.apply_(ApplyEase(tw.ease_, t));
      // If apply_ cancelled its own tween, done_ is already set and the completion callback is
      // skipped.
      if (t >= 1 && !tw.done_) {
        tw.done_ = true;
        if (tw.onComplete_ && tw.owner_) tw.onComplete_();
      }
    } catch (const std::exception& e) {
      Log::Error("tween callback failed: ", e.what());
      // A throwing callback ends its own tween only; the others still advance.
      tw.done_ = true;
    }
  }
  std::erase_if(tweens_, [](const std::unique_ptr<Tween>& tw) { return tw->done_; });
}

Vec3 Tweens::PointOnPath(std::span<const Vec3> pts, float t) {
  if (pts.empty()) return {};
  if (pts.size() == 1) return pts[0];
  t = Clamp01(t);
  // Ends are doubled so the curve passes through the first and last points.
  const int segments = static_cast<int>(pts.size()) - 1;
  // With four points and t = 0.5, t * segments is 1.5, so seg is 1 and u is 0.5. At t = 1 the min
  // keeps seg at 2 with u = 1, which lands on the last point.
  int seg = std::min(static_cast<int>(t * segments), segments - 1);
  float u = t * segments - static_cast<float>(seg);
  auto at = [&](int i) { return pts[static_cast<std::size_t>(std::clamp(i, 0, segments))]; };
  Vec3 a = at(seg - 1), b = at(seg), c = at(seg + 1), d = at(seg + 2);
  return 0.5f * ((-a + d * 1.0f + (b - c) * 3.0f) * (u * u * u) + (a * 2.0f - b * 5.0f + c * 4.0f - d) * (u * u) +
                 (-a + c) * u + b * 2.0f);
}

}  // namespace engine
