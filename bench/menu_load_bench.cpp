// From the menu scene's load to page 0 taking input: the carousel laid out
// and its entries interactable, headless, the intro already played in this
// launch. The frames' clock is simulated, so the figure is the work of the
// load itself; a third case draws every frame on a headless window. Target:
// under 300 ms. And a frame of page 0 drawn at 1280 x 720 once it takes input
// (wall time with glFinish, so the software driver's share counts).
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include "bench_folder.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/app_data.h"
#include "engine/render/renderer.h"
#include "engine/render/window.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_system.h"
#include "menu/menu_principal.h"
#include "menu/scene_menu.h"
#include "menu/scroll_menu.h"
#include "profile/device_services.h"
#include "profile/profile_scenes.h"

namespace {

bool PageZeroTakesInput(const engine::Engine& e) {
  const auto* carrousel = e.FindComponent<game::ScrollMenu>();
  if (!carrousel) return false;
  for (const auto& b : carrousel->Boutons)
    if (!b || !b->GetComponent<engine::Button>()->IsInteractable()) return false;
  return true;
}

// With `window` the frames are drawn on it, glyphs and pictures uploaded.
void Run(benchmark::State& state, int w, int h, engine::Window* window = nullptr) {
  engine::Log::SetStderr(false);
  const BenchFolder dossier("petanque-bench-menu");
  int frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    {
      engine::Engine e;
      auto& device =
          e.AddSystem<game::DeviceServices>(engine::AppData(dossier.path() / "data", dossier.path() / "state"));
      if (window) e.AddSystem<engine::Renderer>(window);
      e.AddSystem<engine::UiSystem>();
      e.screen().SetSize({static_cast<float>(w), static_cast<float>(h)});
      device.store().SetString("PlayerName", "Marius");
      device.store().SetInt("first", 1);
      game::SceneMenu::Register(e);
      game::ProfileScenes::Register(e);
      game::MenuPrincipal::FinIntro = true;
      state.ResumeTiming();
      e.LoadSceneNow(game::SceneMenu::kNumero);
      frames = 0;
      while (frames < 100 && !PageZeroTakesInput(e)) {
        e.RunFrame(1.0 / 30);
        ++frames;
      }
      state.PauseTiming();
    }
    state.ResumeTiming();
  }
  state.counters["frames"] = frames;
  engine::Log::SetStderr(true);
}

void BM_MenuLoadLandscape(benchmark::State& state) { Run(state, 1280, 720); }
void BM_MenuLoadPortrait(benchmark::State& state) { Run(state, 720, 1280); }
void BM_MenuLoadDrawn(benchmark::State& state) {
  engine::Window window(engine::WindowOptions::Headless(1280, 720));
  if (!window.Ok()) {
    state.SkipWithError("no headless window");
    return;
  }
  Run(state, 1280, 720, &window);
}

void BM_MenuFrame(benchmark::State& state) {
  engine::Window window(engine::WindowOptions::Headless(1280, 720));
  if (!window.Ok()) {
    state.SkipWithError("no headless window");
    return;
  }
  engine::Log::SetStderr(false);
  const BenchFolder dossier("petanque-bench-menu-frame");
  engine::Engine e;
  auto& device = e.AddSystem<game::DeviceServices>(engine::AppData(dossier.path() / "data", dossier.path() / "state"));
  e.AddSystem<engine::Renderer>(&window);
  e.AddSystem<engine::UiSystem>();
  device.store().SetString("PlayerName", "Marius");
  device.store().SetInt("first", 1);
  game::SceneMenu::Register(e);
  game::ProfileScenes::Register(e);
  game::MenuPrincipal::FinIntro = true;
  e.LoadSceneNow(game::SceneMenu::kNumero);
  for (int i = 0; i < 100 && !PageZeroTakesInput(e); ++i) e.RunFrame(1.0 / 30);
  for (int i = 0; i < 3; ++i) e.RunFrame(1.0 / 30);  // shaders compiled, glyphs uploaded
  glFinish();
  for (auto _ : state) {
    e.RunFrame(1.0 / 30);
    glFinish();
  }
  engine::Log::SetStderr(true);
}

BENCHMARK(BM_MenuLoadLandscape)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MenuLoadPortrait)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MenuLoadDrawn)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MenuFrame)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

}  // namespace
