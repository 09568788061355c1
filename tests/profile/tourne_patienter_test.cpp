/*
 * Steps a TestEngine frame by frame and reads the object's z angle back to see when a
 * TournePatienter turns it and by how much. Both tests use their own engine and set angle and tps
 * before the first frame.
 */
#include "profile/tourne_patienter.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/engine.h"
#include "support/test_engine.h"

namespace game_test {
namespace {

TEST(TournePatienter, TurnsOneStepAtTheFirstFrameAfterEachPause) {
  testing_support::TestEngine te;
  te->LoadSceneNow(0);
  auto& spin = te->CreateObject("Spinner").AddComponent<game::TournePatienter>();
  spin.angle = -30;
  spin.tps = 0.5f;

  std::vector<double> stepTimes;
  std::vector<float> angles;
  float last = 0;
  // 40 ms frames: 0.5 s falls between frames, so the step waits for the 13th.
  for (int i = 0; i < 50; ++i) {
    te.Step(1, 0.04);
    const float z = spin.transform().eulerAngles().z;
    if (z != last) {
      stepTimes.push_back(te->time().timeSinceLevelLoad);
      angles.push_back(z);
      last = z;
    }
  }
  ASSERT_EQ(stepTimes.size(), 4u);  // at 1 frame, then just past 0.5 s after each step
  // Thirteen 0.04 s frames make 0.52 s, the first multiple past 0.5, so steps fall on frames 1,
  // 14, 27 and 40; the next, on frame 53, lies beyond the loop.
  for (std::size_t k = 1; k < stepTimes.size(); ++k) EXPECT_NEAR(stepTimes[k] - stepTimes[k - 1], 0.52, 1e-4);
  EXPECT_NEAR(angles[0], 330, 1e-3);
  // Four steps of -30 make -120, read back as 240.
  EXPECT_NEAR(angles[3], 240, 1e-3);
}

TEST(TournePatienter, StandsStillWhileGameTimeDoes) {
  testing_support::TestEngine te;
  te->LoadSceneNow(0);
  auto& spin = te->CreateObject("Spinner").AddComponent<game::TournePatienter>();
  spin.angle = 45;
  spin.tps = 0.1f;
  te->time().timeScale = 0;
  te.Step(30);
  EXPECT_NEAR(spin.transform().eulerAngles().z, 0, 1e-4);
}

}  // namespace
}  // namespace game_test
