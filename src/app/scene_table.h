// The game's scenes by number. Each subsystem registers its builder; a
// number whose subsystem is not built yet gets a notice that says so, with
// a way back to the menu.
#pragma once

namespace engine {
class Engine;
}

namespace app {

void RegisterScenes(engine::Engine& engine);

}  // namespace app
