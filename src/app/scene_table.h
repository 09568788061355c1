// The game's scenes by number. Each subsystem registers its builder; a
// number whose subsystem is not built yet gets an empty scene that says so.
#pragma once

namespace engine {
class Engine;
}

namespace app {

void RegisterScenes(engine::Engine& engine);

}  // namespace app
