// A piecewise-linear curve through keys (time, value), held flat beyond the
// first and last keys. Line widths are given this way.
#pragma once

#include <initializer_list>
#include <vector>

namespace engine {

class Curve {
 public:
  struct Key {
    float time, value;
  };
  Curve() = default;
  Curve(std::initializer_list<Key> keys);
  static Curve Constant(float value) { return Curve{{0, value}}; }

  // Adds a key, keeping the keys in time order.
  void AddKey(float time, float value);
  // Value at `time`; 1 for a curve without keys.
  float Evaluate(float time) const;
  const std::vector<Key>& keys() const { return keys_; }

 private:
  std::vector<Key> keys_;
};

}  // namespace engine
