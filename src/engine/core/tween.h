// Tweens: a value moved over a duration through an ease, calling a
// per-frame callback with the value and an end callback when done. Each
// tween belongs to an object and dies with it. Eases default to ease-out
// exponential; tweens run in game time unless set to real time.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/ease.h"
#include "engine/core/rect.h"
#include "engine/core/ref.h"
#include "engine/core/vec.h"

namespace engine {

class SceneObject;

class Tween {
 public:
  Tween& SetDelay(float seconds) { delay_ = seconds; return *this; }
  Tween& SetEase(Ease ease) { ease_ = ease; return *this; }
  Tween& SetRealTime(bool real = true) { realTime_ = real; return *this; }
  Tween& OnComplete(std::function<void()> fn) { onComplete_ = std::move(fn); return *this; }
  std::uint64_t id() const { return id_; }

 private:
  friend class Tweens;
  std::uint64_t id_ = 0;
  Ref<SceneObject> owner_;
  float duration_ = 0, delay_ = 0;
  double elapsed_ = 0;
  long createdFrame_ = 0;
  Ease ease_ = kDefaultEase;
  bool realTime_ = false, started_ = false, done_ = false;
  std::function<void()> begin_;        // captures start values when the tween starts
  std::function<void(float)> apply_;   // eased fraction -> value -> callback
  std::function<void()> onComplete_;
};

struct Time;

class Tweens {
 public:
  explicit Tweens(const Time& time) : time_(time) {}

  Tween& Value(SceneObject& owner, float from, float to, float duration, std::function<void(float)> onUpdate);
  Tween& Value(SceneObject& owner, Vec2 from, Vec2 to, float duration, std::function<void(Vec2)> onUpdate);
  Tween& Value(SceneObject& owner, Vec3 from, Vec3 to, float duration, std::function<void(Vec3)> onUpdate);
  Tween& Value(SceneObject& owner, Color from, Color to, float duration, std::function<void(Color)> onUpdate);
  // Every side moves at once: a viewport that grows or shrinks.
  Tween& Value(SceneObject& owner, Rect from, Rect to, float duration, std::function<void(Rect)> onUpdate);
  // From the object's scale or position when the tween starts (after its delay).
  Tween& ScaleTo(SceneObject& target, Vec3 scale, float duration);
  Tween& MoveTo(SceneObject& target, Vec3 position, float duration, bool local = false);

  void Cancel(std::uint64_t id);
  void CancelAll(const SceneObject& owner);
  bool IsTweening(const SceneObject& owner) const;
  std::size_t Count() const;

  void Advance(float gameDelta, float realDelta);

  // The point at fraction t along a Catmull-Rom path through the points.
  static Vec3 PointOnPath(std::span<const Vec3> points, float t);

 private:
  Tween& Make(SceneObject& owner, float duration);
  template <typename T>
  Tween& MakeValue(SceneObject& owner, T from, T to, float duration, std::function<void(T)> cb);

  const Time& time_;
  std::vector<std::unique_ptr<Tween>> tweens_;
  std::uint64_t nextId_ = 1;
};

}  // namespace engine
