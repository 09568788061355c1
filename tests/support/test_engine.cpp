/*
 * Seeds the static random source, then advances the engine through RunFrame.
 */
#include "support/test_engine.h"

#include "engine/core/random.h"

namespace testing_support {

TestEngine::TestEngine(unsigned seed) { engine::Random::Seed(seed); }

void TestEngine::Step(int frames, double delta) {
  for (int i = 0; i < frames; ++i) engine_.RunFrame(delta);
}

void TestEngine::RunSeconds(double seconds, double delta) {
  // Rounds to the nearest frame: 1 s at 1/30 gives about 30.5, cut to 30.
  int frames = static_cast<int>(seconds / delta + 0.5);
  Step(frames, delta);
}

bool TestEngine::RunUntil(const std::function<bool()>& condition, int maxFrames, double delta) {
  for (int i = 0; i < maxFrames; ++i) {
    if (condition()) return true;
    engine_.RunFrame(delta);
  }
  // The last frame may have met the condition.
  return condition();
}

}  // namespace testing_support
