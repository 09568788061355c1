// A stored animation of one object: keyframe curves of its local position,
// rotation (Euler angles in degrees, so a roll can turn many times) and
// scale, and events at given times. An event calls a member function of a
// component, bound when the clip is made: a name the component lacks does
// not compile. An event whose component is gone does nothing.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/keyframe_curve.h"
#include "engine/core/ref.h"

namespace engine {

class Transform;

class AnimationClip {
 public:
  struct Event {
    float time;
    std::function<void()> call;
  };

  KeyframeCurve position, rotation, scale;

  template <typename C>
  AnimationClip& AddEvent(float time, C& target, void (C::*method)()) {
    return AddEvent(time, [ref = Ref<C>(target), method] {
      if (C* c = ref.get()) (c->*method)();
    });
  }

  const std::vector<Event>& events() const { return events_; }
  // The last key or event.
  float length() const;
  // Sets what the clip animates of the transform to its values at `time`.
  void Apply(Transform& transform, float time) const;

 private:
  AnimationClip& AddEvent(float time, std::function<void()> call);

  std::vector<Event> events_;  // in time order
};

}  // namespace engine
