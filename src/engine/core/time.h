// Clocks of the frame loop. Game time is scaled by timeScale and capped per
// frame; real time is the sum of the unscaled frame deltas.
#pragma once

namespace engine {

struct Time {
  double time = 0;                // game time at this frame (fixed time inside a fixed step)
  double realTime = 0;            // unscaled, uncapped
  double timeSinceLevelLoad = 0;  // game time since the active scene loaded
  float deltaTime = 0;            // game delta of this frame (the fixed step inside one)
  float unscaledDeltaTime = 0;
  float timeScale = 1;
  float fixedDeltaTime = 0.02f;
  float maximumDeltaTime = 0.1f;
  int maxFixedStepsPerFrame = 5;
  int targetFrameRate = 30;
  long frameCount = 0;
};

}  // namespace engine
