// The game put together: every scene it can start with and its systems, in
// the order the frame needs them. The app runs it in its window; the tests'
// device runner runs the same assembly headless, its input from a script.
#pragma once

#include <filesystem>
#include <optional>

#include "app/options.h"
#include "engine/platform/app_data.h"

namespace engine {
class Engine;
class Window;
}  // namespace engine

namespace app {

// The game's scenes and the development ones, by number.
void RegisterEveryScene(engine::Engine& engine);

// What differs between the app and a headless run of the same game.
struct Assembly {
  // Where it draws; none: nothing is drawn, the screen has the options' size.
  engine::Window* window = nullptr;
  // The program whose headless runs draw the level board's court pictures;
  // none: the board shows none.
  std::optional<std::filesystem::path> courtPainter;
};

// Every system of the game, given the parsed options and the app data folder;
// the options' language and seed are applied before the first scene.
void AddGameSystems(engine::Engine& engine, const Options& options, engine::AppData appData,
                    const Assembly& assembly);

}  // namespace app
