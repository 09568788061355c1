// A screen of every widget, for trying the UI: texts in the four languages,
// a wrapped Thai paragraph, a best-fit text, a button, a toggle, a slider, a
// dropdown, a scroll view and input fields, over the 3D sky. It is not one
// of the game's scenes.
#pragma once

namespace engine {
class Engine;
}

namespace app {

inline constexpr int kUiTestScene = 101;

void RegisterUiTestScene(engine::Engine& engine);

}  // namespace app
