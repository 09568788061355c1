// A court to look at, for trying the renderer: sand with wooden borders,
// steel balls, a wooden jack, a sky, and an overhead view in an inset.
// It is not one of the game's scenes.
#pragma once

namespace engine {
class Engine;
}

namespace app {

inline constexpr int kViewerScene = 100;

void RegisterViewerScene(engine::Engine& engine);

}  // namespace app
