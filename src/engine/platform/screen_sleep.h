// Whether the screen may dim and sleep while the game runs: as the desktop's
// own setting says (the screen saver applies), or kept awake.
#pragma once

namespace engine {

class ScreenSleep {
 public:
  ScreenSleep() = delete;

  static void FollowSystem();
  static void NeverSleep();
};

}  // namespace engine
