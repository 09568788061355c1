/*
 * Keeps keys sorted by time as they are added, which the binary search in Evaluate relies on.
 */
#include "engine/render/curve.h"

#include <algorithm>

namespace engine {

Curve::Curve(std::initializer_list<Key> keys) {
  for (const Key& k : keys) AddKey(k.time, k.value);
}

void Curve::AddKey(float time, float value) {
  // A key with an equal time goes after the earlier ones, which makes a step in the curve.
  auto at = std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const Key& k) { return t < k.time; });
  keys_.insert(at, Key{time, value});
}

float Curve::Evaluate(float time) const {
  if (keys_.empty()) return 1;
  if (time <= keys_.front().time) return keys_.front().value;
  if (time >= keys_.back().time) return keys_.back().value;
  // The two returns above guarantee a key on either side. With keys (0, 1) and (2, 5), time 0.5
  // gives a fraction of 0.25 and the value 2.
  auto next = std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const Key& k) { return t < k.time; });
  const Key& b = *next;
  const Key& a = *(next - 1);
  float span = b.time - a.time;
  float f = span > 0 ? (time - a.time) / span : 1;
  return a.value + (b.value - a.value) * f;
}

}  // namespace engine
