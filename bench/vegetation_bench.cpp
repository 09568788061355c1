// A frame of the custom court at 1280 x 720, headless on the software GL
// driver, seen from the thrower's camera: with each border type's vegetation
// at full density, and the same court at density 0. Wall time with glFinish,
// so the GPU's share counts, and the whole process's CPU: with the software
// driver held to one thread (LP_NUM_THREADS=1) that is the frame's cost
// however loaded the machine is. Target: the vegetation adds under 30 %.
// The Passes variant gives each pass's time (waiting for the GPU after each).
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include "bench_folder.h"
#include "pass_counters.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "field/build_scene.h"
#include "field/decor_manager.h"
#include "field/terrain_scene.h"
#include "profile/device_services.h"
#include "profile/progression.h"

namespace {

struct CourFixture {
  BenchFolder folder{"vegetation-bench"};
  engine::Window window{engine::WindowOptions::Headless(1280, 720)};
  engine::Engine engine;

  CourFixture(int tb, float densite) {
    engine::Log::SetStderr(false);
    engine.AddSystem<engine::Renderer>(&window);
    auto& device =
        engine.AddSystem<game::DeviceServices>(engine::AppData(folder.path() / "d", folder.path() / "s"));
    game::DecorManager& dm = engine.CreateObject("SampleScene").AddComponent<game::DecorManager>();
    game::DecorManager::Boulodrome d = dm.Defauts();
    d.typeBordures = tb;
    d.densite = densite;
    d.vent = 0.5f;
    game::DecorManager::Nouveau = d;
    dm.SaveAll();
    game::DecorManager::Nouveau.reset();
    engine::AppData::WriteFileAtomic(device.appData().DataFolder() / "apercu.png", std::vector<std::uint8_t>{1});
    game::Progression::Decor = -1;
    game::TerrainScene::Register(engine);
    engine::Camera& camera = engine.CreateObject("Main Camera").AddComponent<engine::Camera>();
    camera.fieldOfView = 45;
    camera.transform().SetPosition({0, 1.55f, -3.4f});
    camera.transform().LookAt({0, 0.1f, 4.5f});
    game::BuildScene& b = engine.CreateObject("Main").AddComponent<game::BuildScene>();
    game::TerrainScene::Pose(engine, b);
    b.Build();
    for (int i = 0; i < 3; ++i) engine.RunFrame(1.0 / 30);  // shaders compiled, textures uploaded
    glFinish();
  }
};

void CustomCourtFrame(benchmark::State& state, bool passes) {
  CourFixture f(static_cast<int>(state.range(0)), static_cast<float>(state.range(1)) / 100);
  engine::PassTimes& times = f.engine.GetSystem<engine::Renderer>()->passTimes();
  times.SetOn(passes);
  times.Reset();
  for (auto _ : state) {
    f.engine.RunFrame(1.0 / 30);
    glFinish();
  }
  PassCounters(state, times, static_cast<double>(state.iterations()));
}
void BM_CustomCourtFrame(benchmark::State& state) { CustomCourtFrame(state, false); }
void BM_CustomCourtFramePasses(benchmark::State& state) { CustomCourtFrame(state, true); }
// Border type, then density in hundredths.
BENCHMARK(BM_CustomCourtFrame)
    ->ArgsProduct({{0, 1, 2, 3}, {0, 100}})
    ->ArgNames({"tb", "densite"})
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();
BENCHMARK(BM_CustomCourtFramePasses)
    ->ArgsProduct({{0}, {0, 100}})
    ->ArgNames({"tb", "densite"})
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

}  // namespace
