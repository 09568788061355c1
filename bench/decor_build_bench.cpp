// BuildScene.Build of each built-in decor on a headless renderer that draws:
// with every picture already made (the case of every match after a launch's
// first), and the first court of a launch, whose scene and build draw them.
#include <benchmark/benchmark.h>

#include <array>

#include "bench_folder.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/settings_store.h"
#include "engine/render/renderer.h"
#include "field/build_scene.h"
#include "field/terrain_scene.h"
#include "profile/device_services.h"

namespace {

constexpr std::array<int, 5> kNiveaux{1, 6, 11, 16, 21};  // decors 0 to 4

struct Court {
  BenchFolder folder{"decor-build"};
  engine::Window window{engine::WindowOptions::Headless(1280, 720)};
  engine::Engine engine;
  game::DeviceServices& device;
  game::BuildScene* terrain = nullptr;

  Court()
      : device(engine.AddSystem<game::DeviceServices>(engine::AppData(folder.path() / "d", folder.path() / "s"))) {
    engine::Log::SetStderr(false);
    engine.AddSystem<engine::Renderer>(&window);
    game::BuildScene::RegisterTemplates(engine);
    game::TerrainScene::Register(engine);
  }
  void Pose() {
    terrain = &engine.CreateObject("Main").AddComponent<game::BuildScene>();
    game::TerrainScene::Pose(engine, *terrain);
  }
};

void BM_BuildDecor(benchmark::State& state) {
  Court c;
  c.Pose();
  c.device.store().SetInt("level", kNiveaux[static_cast<std::size_t>(state.range(0))]);
  c.terrain->Build();  // its pictures made
  for (auto _ : state) c.terrain->Build();
}
BENCHMARK(BM_BuildDecor)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

void BM_FirstCourtOfALaunch(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    Court c;
    c.device.store().SetInt("level", kNiveaux[static_cast<std::size_t>(state.range(0))]);
    state.ResumeTiming();
    c.Pose();
    c.terrain->Build();
  }
}
BENCHMARK(BM_FirstCourtOfALaunch)->DenseRange(0, 4)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

}  // namespace
