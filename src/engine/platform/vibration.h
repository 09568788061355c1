// The device's vibration, through SDL's haptic interface: the first haptic
// device that can rumble. Without one a vibration does nothing, and the log
// says so once.
#pragma once

#include <SDL_haptic.h>

namespace engine {

class Vibration {
 public:
  Vibration() = default;
  ~Vibration();
  Vibration(const Vibration&) = delete;
  Vibration& operator=(const Vibration&) = delete;

  // One short vibration, as a phone gives; false when nothing vibrated.
  bool Vibrate();

 private:
  // Opens the device on the first vibration; null when there is none.
  SDL_Haptic* Device();

  bool opened_ = false;  // the haptic subsystem was asked
  bool initialised_ = false;
  SDL_Haptic* haptic_ = nullptr;
};

}  // namespace engine
