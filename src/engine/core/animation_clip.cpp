/*
 * Keeps a clip's events sorted as they arrive, so that length can take the last one and a player
 * can walk them in order.
 */
#include "engine/core/animation_clip.h"

#include <algorithm>

#include "engine/core/transform.h"

namespace engine {

AnimationClip& AnimationClip::AddEvent(float time, std::function<void()> call) {
  // An event goes behind those of equal time, so they keep the order of adding: 1.0 put into {0.5,
  // 1.0, 2.0} lands at index 2.
  const auto it =
      std::upper_bound(events_.begin(), events_.end(), time, [](float t, const Event& e) { return t < e.time; });
  events_.insert(it, {time, std::move(call)});
  return *this;
}

float AnimationClip::length() const {
  float t = std::max({position.length(), rotation.length(), scale.length()});
  if (!events_.empty()) t = std::max(t, events_.back().time);
  return t;
}

void AnimationClip::Apply(Transform& transform, float time) const {
  if (!position.empty()) transform.SetLocalPosition(position.Evaluate(time));
  if (!rotation.empty()) transform.SetLocalEulerAngles(rotation.Evaluate(time));
  if (!scale.empty()) transform.SetLocalScale(scale.Evaluate(time));
}

}  // namespace engine
