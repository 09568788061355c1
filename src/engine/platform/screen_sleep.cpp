#include "engine/platform/screen_sleep.h"

#include <SDL.h>

namespace engine {

// SDL keeps the screen awake by default; without a video device it does nothing.
void ScreenSleep::FollowSystem() { SDL_EnableScreenSaver(); }

void ScreenSleep::NeverSleep() { SDL_DisableScreenSaver(); }

}  // namespace engine
