/*
 * Keeps two parallel lists in step and in time order: the keys, and a flag per key telling whether
 * its slopes are derived. Adding a key refreshes the flagged neighbours at once, so Evaluate only
 * reads stored slopes.
 */
#include "engine/core/keyframe_curve.h"

#include <algorithm>

namespace engine {

KeyframeCurve& KeyframeCurve::AddKey(float time, Vec3 value, Vec3 inSlope, Vec3 outSlope) {
  const auto it = std::lower_bound(keys_.begin(), keys_.end(), time, [](const Key& k, float t) { return k.time < t; });
  const auto i = static_cast<std::size_t>(it - keys_.begin());
  if (it != keys_.end() && it->time == time) {
    *it = {time, value, inSlope, outSlope};
    smooth_[i] = false;
  } else {
    keys_.insert(it, {time, value, inSlope, outSlope});
    smooth_.insert(smooth_.begin() + static_cast<std::ptrdiff_t>(i), false);
  }
  // The smooth neighbours follow the new key.
  if (i > 0) Smooth(i - 1);
  if (i + 1 < keys_.size()) Smooth(i + 1);
  return *this;
}

KeyframeCurve& KeyframeCurve::AddKey(float time, Vec3 value) {
  // The zero slopes are placeholders: this overload places the key and updates its neighbours,
  // then the flag set below lets Smooth fill them in.
  AddKey(time, value, {}, {});
  const auto it = std::find_if(keys_.begin(), keys_.end(), [time](const Key& k) { return k.time == time; });
  const auto i = static_cast<std::size_t>(it - keys_.begin());
  smooth_[i] = true;
  Smooth(i);
  return *this;
}

void KeyframeCurve::Smooth(std::size_t i) {
  if (!smooth_[i]) return;
  Vec3 slope;
  if (i > 0 && i + 1 < keys_.size()) {
    const Key &a = keys_[i - 1], &b = keys_[i + 1];
    // The slope of the line between the two neighbours: 0 at time 0 and 6 at time 3 give 2 per
    // second, whatever this key's own value.
    slope = (b.value - a.value) * (1.0f / (b.time - a.time));
  }
  keys_[i].inSlope = keys_[i].outSlope = slope;
}

Vec3 KeyframeCurve::Evaluate(float time) const {
  if (keys_.empty()) return {};
  if (time <= keys_.front().time) return keys_.front().value;
  if (time >= keys_.back().time) return keys_.back().value;
  const auto it = std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const Key& k) { return t < k.time; });
  const Key &a = *(it - 1), &b = *it;
  const float d = b.time - a.time, s = (time - a.time) / d;
  const float s2 = s * s, s3 = s2 * s;
  const float h00 = 2 * s3 - 3 * s2 + 1, h10 = s3 - 2 * s2 + s, h01 = -2 * s3 + 3 * s2, h11 = s3 - s2;
  // Slopes are per second while s runs from 0 to 1, hence the factor d.
  return a.value * h00 + a.outSlope * (h10 * d) + b.value * h01 + b.inSlope * (h11 * d);
}

}  // namespace engine
