/*
 * Steps a clip's time, poses the transform, then raises the events that have come due, with
 * nextEvent_ marking the first one not yet raised.
 */
#include "engine/core/animator.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/core/transform.h"

namespace engine {

void Animator::SetClip(std::shared_ptr<const AnimationClip> clip) {
  clip_ = std::move(clip);
  time_ = 0;
  nextEvent_ = 0;
  first_ = true;
}

void Animator::OnEnable() {
  time_ = 0;
  nextEvent_ = 0;
  playing_ = first_ = true;
}

void Animator::Update() {
  if (!playing_ || !clip_) return;
  // Held: an event may hand the animator another clip or disable it.
  const std::shared_ptr<const AnimationClip> clip = clip_;
  const float length = clip->length();
  // The first frame takes no step, so the pose at 0 is shown. Clamping to length lets the last
  // event and the end test be reached exactly.
  if (!first_) time_ = std::min(time_ + time().deltaTime, length);
  first_ = false;
  clip->Apply(transform(), time_);
  const auto& events = clip->events();
  while (nextEvent_ < events.size() && events[nextEvent_].time <= time_) {
    events[nextEvent_++].call();
    // The event changed the playback state, which this pass must no longer touch.
    if (!isActiveAndEnabled() || clip_ != clip) return;
  }
  if (time_ >= length) playing_ = false;
}

}  // namespace engine
