// A curve of 3D values through keys in time, interpolated as cubic Hermite
// segments: each key has an incoming and an outgoing slope (units per
// second). Keys added without slopes take smooth ones from their
// neighbours, flat at the ends, so a motion starts and settles gently.
// Held at the first and last values beyond the keys.
#pragma once

#include <vector>

#include "engine/core/vec.h"

namespace engine {

class KeyframeCurve {
 public:
  struct Key {
    float time;
    Vec3 value;
    Vec3 inSlope, outSlope;
  };

  bool empty() const { return keys_.empty(); }
  const std::vector<Key>& keys() const { return keys_; }
  float length() const { return keys_.empty() ? 0.0f : keys_.back().time; }

  // Keeps the keys in time order; a key at the time of another replaces it.
  KeyframeCurve& AddKey(float time, Vec3 value, Vec3 inSlope, Vec3 outSlope);
  // A key whose slopes, and its neighbours' smooth slopes, follow the keys.
  KeyframeCurve& AddKey(float time, Vec3 value);

  Vec3 Evaluate(float time) const;

 private:
  void Smooth(std::size_t i);

  std::vector<Key> keys_;
  std::vector<bool> smooth_;  // per key: its slopes follow its neighbours
};

}  // namespace engine
