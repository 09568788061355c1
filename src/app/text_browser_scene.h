// A screen for reading the game's text tables: one row of any of the seven
// tables in French, English, Thai and Spanish side by side, each column
// wrapped to its width, with a table dropdown, previous and next buttons,
// a row number field and the arrow keys. It opens on the menu's first rules
// page. It is not one of the game's scenes.
#pragma once

namespace engine {
class Engine;
}

namespace app {

inline constexpr int kTextBrowserScene = 103;
// The menu's first rules page ("Ce jeu se pratique ..."), long in every language.
inline constexpr int kTextBrowserStartRow = 5;

void RegisterTextBrowserScene(engine::Engine& engine);

}  // namespace app
