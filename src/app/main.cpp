// The game: parses the options, sets up the engine and runs the frame loop.
#include <chrono>
#include <csignal>
#include <iostream>
#include <thread>

#include "app/options.h"
#include "app/scene_table.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/app_data.h"
#include "profile/device_services.h"

namespace {

volatile std::sig_atomic_t gStop = 0;
void OnSignal(int) { gStop = 1; }

// Runs frames paced to the target frame rate until asked to stop.
void RunLoop(engine::Engine& engine) {
  using Clock = std::chrono::steady_clock;
  auto last = Clock::now();
  while (!gStop && !engine.quitRequested()) {
    auto now = Clock::now();
    double delta = std::chrono::duration<double>(now - last).count();
    last = now;
    engine.RunFrame(delta);
    const int fps = engine.time().targetFrameRate > 0 ? engine.time().targetFrameRate : 30;
    auto next = now + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps));
    std::this_thread::sleep_until(next);
  }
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
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);

  engine::Engine engine;
  engine.AddSystem<game::DeviceServices>(engine::AppData::FromEnvironment(options.dataDir));
  app::RegisterScenes(engine);
  if (!engine.scenes().Find(options.scene)) {
    std::cerr << "no scene " << options.scene << "\n";
    return 2;
  }
  engine.LoadSceneNow(options.scene);
  RunLoop(engine);
  engine.NotifyApplicationQuit();
  return 0;
}
