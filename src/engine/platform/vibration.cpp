/*
 * Finds a rumble device on the first vibration, keeps it open for later ones and closes it in the
 * destructor.
 */
#include "engine/platform/vibration.h"

#include <SDL.h>

#include "engine/core/log.h"

namespace engine {

namespace {

constexpr float kStrength = 1.0f;
constexpr Uint32 kMilliseconds = 400;

}  // namespace

Vibration::~Vibration() {
  // The device belongs to the subsystem, so it is closed first.
  if (haptic_) SDL_HapticClose(haptic_);
  if (initialised_) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

SDL_Haptic* Vibration::Device() {
  if (opened_) return haptic_;
  // Set before the search, so that a failed one is not repeated at each vibration.
  opened_ = true;
  initialised_ = SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0;
  for (int i = 0; initialised_ && !haptic_ && i < SDL_NumHaptics(); ++i) {
    SDL_Haptic* h = SDL_HapticOpen(i);
    if (h && SDL_HapticRumbleSupported(h) == SDL_TRUE && SDL_HapticRumbleInit(h) == 0) {
      haptic_ = h;
      Log::Info("Vibration: ", SDL_HapticName(i));
    } else if (h) {
      // Opened but unable to rumble: closed here, since only haptic_ is closed later.
      SDL_HapticClose(h);
    }
  }
  if (!haptic_) Log::Info("Vibration: no haptic device");
  return haptic_;
}

bool Vibration::Vibrate() {
  SDL_Haptic* h = Device();
  return h && SDL_HapticRumblePlay(h, kStrength, kMilliseconds) == 0;
}

}  // namespace engine
