// The camera check: the run's camera source full screen, upright and whole,
// with a shutter, for trying a webcam (or the picture picker) by hand. The
// shutter is the editor's: it writes "/photo.png" in the data folder, and the
// photo taken shows in the corner. It is not one of the game's scenes.
#pragma once

namespace engine {
class Engine;
}

namespace app {

inline constexpr int kCameraCheckScene = 106;

void RegisterCameraCheckScene(engine::Engine& engine);

}  // namespace app
