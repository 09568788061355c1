// The headless engine of the tests: no window, no sound, a seeded random
// source, and helpers that step frames at a fixed delta.
#pragma once

#include <functional>

#include "engine/core/engine.h"

namespace testing_support {

inline constexpr double kFrame = 1.0 / 30.0;

class TestEngine {
 public:
  explicit TestEngine(unsigned seed = 1234);

  engine::Engine& engine() { return engine_; }
  engine::Engine* operator->() { return &engine_; }

  void Step(int frames = 1, double delta = kFrame);
  void RunSeconds(double seconds, double delta = kFrame);
  // Steps until the condition holds, at most maxFrames; returns whether it held.
  bool RunUntil(const std::function<bool()>& condition, int maxFrames = 3000, double delta = kFrame);

 private:
  engine::Engine engine_;
};

}  // namespace testing_support
