// The terrain editor: from its scene's load to the intro taking input, and a
// frame of the editor with its screen drawn on a headless window at
// 1280 x 720 after a new decor on a classic background. The frames' clock is
// simulated, so the figures are the work.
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
#include "engine/ui/button.h"
#include "engine/ui/ui_system.h"
#include "profile/device_services.h"
#include "profile/fader.h"

namespace {

struct Editeur {
  Editeur(const BenchFolder& dossier, engine::Window* window) {
    e.AddSystem<game::DeviceServices>(engine::AppData(dossier.path() / "data", dossier.path() / "state"));
    e.AddSystem<engine::Renderer>(window).SetScreenSize(1280, 720);
    e.AddSystem<engine::UiSystem>();
    e.AddSystem<engine::AudioSystem>(engine::AudioDevice::Silent());
    game::Fader::Fading = false;
    app::RegisterScenes(e);
  }
  // Frames run until the intro's start button takes input.
  int Ouvre() {
    e.LoadSceneNow(4);
    int frames = 0;
    for (; frames < 200 && !IntroPrete(); ++frames) e.RunFrame(1.0 / 30);
    return frames;
  }
  bool IntroPrete() const {
    const auto* ui = e.FindComponent<game::UIPhoto>();
    const auto* bouton = ui && ui->IntroCommencer ? ui->IntroCommencer->GetComponent<engine::Button>() : nullptr;
    return !game::Fader::Fading && bouton && ui->IntroCommencer->activeInHierarchy() && bouton->IsInteractable();
  }
  engine::Engine e;
};

void BM_EditeurOuverture(benchmark::State& state) {
  engine::Log::SetStderr(false);
  const BenchFolder dossier("petanque-bench-editeur");
  int frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    {
      Editeur ed(dossier, nullptr);
      state.ResumeTiming();
      frames = ed.Ouvre();
      state.PauseTiming();
    }
    state.ResumeTiming();
  }
  state.counters["frames"] = frames;
  engine::Log::SetStderr(true);
}

void BM_EditeurImage(benchmark::State& state) {
  engine::Window window(engine::WindowOptions::Headless(1280, 720));
  if (!window.Ok()) {
    state.SkipWithError("no headless window");
    return;
  }
  engine::Log::SetStderr(false);
  const BenchFolder dossier("petanque-bench-editeur-image");
  Editeur ed(dossier, &window);
  ed.Ouvre();
  auto* ui = ed.e.FindComponent<game::UIPhoto>();
  ui->RetourCommence();
  ui->RetourBoutonMessage(2);
  ui->RetourBoutonMessage(1);
  ui->RetourBoutonMessage(1);
  for (int i = 0; i < 5; ++i) ed.e.RunFrame(1.0 / 30);
  auto* renderer = ed.e.GetSystem<engine::Renderer>();
  for (auto _ : state) benchmark::DoNotOptimize(renderer->RenderAndCapture(true));
  engine::Log::SetStderr(true);
}

BENCHMARK(BM_EditeurOuverture)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_EditeurImage)->Unit(benchmark::kMillisecond);

}  // namespace
