// Start-up from scene 0 to the first frame of scene 2, with the frames'
// clock simulated: the 1 s wait and the fade cost frames, not wall time, so
// what is measured is the work of start-up itself (store, profile, changer,
// preview). Target: under 0.5 s.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/app_data.h"
#include "engine/platform/png_file.h"
#include "profile/device_services.h"
#include "profile/profile_scenes.h"
#include "bench_folder.h"

namespace {

namespace fs = std::filesystem;

// Runs one launch; returns the frames it took.
int Launch(const fs::path& folder) {
  engine::Engine e;
  e.AddSystem<game::DeviceServices>(engine::AppData(folder / "data", folder / "state"));
  game::ProfileScenes::Register(e);
  e.LoadSceneNow(0);
  int frames = 0;
  while (frames < 1000) {
    const bool inMenu = e.activeScene().number == 2;
    e.RunFrame(1.0 / 30);
    ++frames;
    if (inMenu) break;  // the menu's first frame has run
  }
  return frames;
}

void Run(benchmark::State& state, bool firstLaunch, bool withPreview) {
  engine::Log::SetStderr(false);
  const BenchFolder dossier("petanque-bench");
  const fs::path& folder = dossier.path();
  if (withPreview) {
    engine::Image shot(1080, 2340);
    for (std::size_t i = 0; i < shot.rgba.size(); ++i) shot.rgba[i] = static_cast<std::uint8_t>(i * 31);
    fs::create_directories(folder / "data");
    engine::PngFile::Write(folder / "data" / "apercu.png", shot);
  }
  if (!firstLaunch) Launch(folder);
  int frames = 0;
  for (auto _ : state) {
    if (firstLaunch) {
      state.PauseTiming();
      fs::remove(folder / "data" / engine::SettingsStore::kFileName);
      fs::remove(folder / "data" / (std::string(engine::SettingsStore::kFileName) + "-wal"));
      fs::remove(folder / "data" / (std::string(engine::SettingsStore::kFileName) + "-shm"));
      state.ResumeTiming();
    }
    frames = Launch(folder);
  }
  state.counters["frames"] = frames;
  engine::Log::SetStderr(true);
}

void BM_StartupFirstLaunch(benchmark::State& state) { Run(state, true, false); }
void BM_StartupLaterLaunch(benchmark::State& state) { Run(state, false, false); }
void BM_StartupWithDecorPreview(benchmark::State& state) { Run(state, false, true); }

BENCHMARK(BM_StartupFirstLaunch)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartupLaterLaunch)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartupWithDecorPreview)->Unit(benchmark::kMillisecond);

}  // namespace
