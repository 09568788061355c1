// The terrain editor's save, from the press to the scene change starting:
// the record through its setters and into the decor keys, a frame drawn
// without the screen, read back, encoded and written as the preview, and the
// square preview resampled from it. Headless at 1280 x 720 on a window that
// draws every frame. The frames' clock is simulated, so the time is the
// work; the frames counter gives the frame waits (a thirtieth of a second
// each in the game). Target: under 500 ms.
#include <benchmark/benchmark.h>

#include "app/scene_table.h"
#include "bench_folder.h"
#include "editor/ui_photo.h"
#include "engine/audio/audio_system.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/app_data.h"
#include "engine/render/renderer.h"
#include "engine/render/window.h"
#include "engine/ui/ui_system.h"
#include "profile/device_services.h"
#include "profile/fader.h"

namespace {

void BM_EditeurSauve(benchmark::State& state) {
  engine::Window window(engine::WindowOptions::Headless(1280, 720));
  if (!window.Ok()) {
    state.SkipWithError("no headless window");
    return;
  }
  engine::Log::SetStderr(false);
  const BenchFolder dossier("petanque-bench-sauve");
  int frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    {
      engine::Engine e;
      e.AddSystem<game::DeviceServices>(engine::AppData(dossier.path() / "data", dossier.path() / "state"));
      e.AddSystem<engine::Renderer>(&window).SetScreenSize(1280, 720);
      e.AddSystem<engine::UiSystem>();
      e.AddSystem<engine::AudioSystem>(engine::AudioDevice::Silent());
      game::Fader::Fading = false;
      app::RegisterScenes(e);
      e.LoadSceneNow(4);
      auto* ui = e.FindComponent<game::UIPhoto>();
      for (int i = 0; i < 60 && (game::Fader::Fading || !ui); ++i) e.RunFrame(1.0 / 30);
      ui->RetourCommence();
      ui->RetourBoutonMessage(2);
      ui->RetourBoutonMessage(1);
      ui->RetourBoutonMessage(1);
      ui->RetourBouton(8);
      for (int i = 0; i < 3; ++i) e.RunFrame(1.0 / 30);
      state.ResumeTiming();
      ui->QuitSave();
      frames = 0;
      while (frames < 200 && !game::Fader::Fading) {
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

BENCHMARK(BM_EditeurSauve)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
