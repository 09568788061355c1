// The game: parses the options, sets up the engine and runs the frame loop.
#include <chrono>
#include <csignal>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "app/court_picture_scene.h"
#include "app/court_viewer_scene.h"
#include "app/game_setup.h"
#include "app/input_step_player.h"
#include "app/options.h"
#include "app/throwaway_folder.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/app_data.h"
#include "engine/platform/png_file.h"
#include "engine/render/renderer.h"
#include "engine/render/window.h"

namespace {

volatile std::sig_atomic_t gStop = 0;
void OnSignal(int) { gStop = 1; }

int FrameRate(const engine::Engine& engine) {
  return engine.time().targetFrameRate > 0 ? engine.time().targetFrameRate : 30;
}

// Runs frames paced to the target frame rate until asked to stop, or until
// `seconds` of real time when given.
void RunLoop(engine::Engine& engine, engine::Window& window, std::optional<double> seconds,
             app::InputStepPlayer* steps) {
  using Clock = std::chrono::steady_clock;
  auto last = Clock::now();
  while (!gStop && !engine.quitRequested() && (!seconds || engine.time().realTime < *seconds)) {
    auto now = Clock::now();
    double delta = std::chrono::duration<double>(now - last).count();
    last = now;
    if (steps) steps->BeforeFrame();
    engine.RunFrame(delta);
    // A frame that looks like the last one is neither drawn nor shown again.
    const engine::Renderer* renderer = engine.GetSystem<engine::Renderer>();
    if (!renderer || renderer->presented()) window.Swap();
    auto next = now + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / FrameRate(engine)));
    std::this_thread::sleep_until(next);
  }
}

// Runs the scene for `seconds` of game time at the target frame rate, as
// fast as the machine goes, then writes the frame as a PNG.
bool RunForScreenshot(engine::Engine& engine, double seconds, const std::string& path, app::InputStepPlayer* steps) {
  while (!gStop && !engine.quitRequested() && engine.time().time < seconds) {
    if (steps) steps->BeforeFrame();
    engine.RunFrame(1.0 / FrameRate(engine));
  }
  engine::Renderer* renderer = engine.GetSystem<engine::Renderer>();
  return renderer && engine::PngFile::Write(path, renderer->RenderAndCapture(true));
}

}  // namespace

int main(int argc, char** argv) {
  app::Options options;
  if (auto error = app::ParseOptions({argv + 1, argv + argc}, options)) {
    std::cerr << *error << "\n\n" << app::UsageText();
    return 2;
  }
  if (options.help) {
    std::cout << app::UsageText();
    return 0;
  }
  std::vector<app::InputStep> steps;
  if (!options.inputScript.empty()) {
    if (auto error = app::ReadInputSteps(options.inputScript, steps)) {
      std::cerr << *error << "\n";
      return 2;
    }
  }
  // Everything that can refuse the run is checked before a window, a folder
  // or a store is made.
  std::unique_ptr<engine::Window> window;  // outlives the engine, whose renderer draws in it
  engine::Engine engine;
  app::RegisterEveryScene(engine);
  if (!engine.scenes().Find(options.scene)) {
    std::cerr << "no scene " << options.scene << "\n";
    return 2;
  }
  // A game given a folder of its own keeps its log and usage events there
  // too, apart from another game's on the same machine.
  const std::string ownFolder = options.dataDir;
  // The court viewer and a court picture keep their choices in a folder of their own.
  const bool photo = options.scene == app::kCourtPictureScene;
  std::optional<app::ThrowawayFolder> throwaway;
  if ((options.scene == app::kCourtViewerScene || photo) && options.dataDir.empty()) {
    throwaway.emplace(photo ? "petanque-court-picture" : "petanque-courts");
    options.dataDir = throwaway->path().string();
  }
  std::optional<engine::AppData> appData = engine::AppData::FromEnvironment(options.dataDir, ownFolder);
  if (!appData) {
    std::cerr << "The game keeps its files in your home folder, and there is none: set HOME to it.\n";
    return 1;
  }
  // Before the store, so that what it says on opening reaches the file too.
  // A court picture's run says what it has to say to the game that started it.
  if (!photo) engine::Log::SetFile(appData->StateFolder() / "log.txt");
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);

  engine::WindowOptions windowOptions;
  windowOptions.width = options.width;
  windowOptions.height = options.height;
  windowOptions.fullscreen = options.fullscreen;
  windowOptions.headless = options.headless;
  window = std::make_unique<engine::Window>(windowOptions);
  if (!window->Ok()) return 1;

  app::Assembly assembly{.window = window.get(), .courtPainter = std::nullopt};
  // The level board's court pictures, drawn by headless runs of this program.
  std::error_code ec;
  if (const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec); !ec && !photo)
    assembly.courtPainter = self;
  app::AddGameSystems(engine, options, std::move(*appData), assembly);
  std::optional<app::InputStepPlayer> player;
  if (!options.inputScript.empty()) player.emplace(engine, std::move(steps));
  engine.LoadSceneNow(options.scene);
  bool ok = true;
  app::InputStepPlayer* playing = player ? &*player : nullptr;
  if (options.screenshot.empty())
    RunLoop(engine, *window, options.afterGiven ? std::optional<double>(options.after) : std::nullopt, playing);
  else
    ok = RunForScreenshot(engine, options.after, options.screenshot, playing);
  if (player) player->RunEnded();
  if (player && player->failure()) ok = false;
  engine.NotifyApplicationQuit();
  return ok ? 0 : 1;
}
