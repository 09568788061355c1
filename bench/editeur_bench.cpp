// The terrain editor: from its scene's load to the intro taking input, a
// frame of the editor with its screen drawn on a headless window at
// 1280 x 720 after a new decor on a classic background, and the peak resident
// memory of a visit that takes a 12-megapixel picture of the Pictures folder
// as its background. The frames' clock is simulated, so the figures are the
// work. Target: under 300 MB.
#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <string>

#include "app/scene_table.h"
#include "bench_folder.h"
#include "editor/ui_photo.h"
#include "engine/audio/audio_system.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/app_data.h"
#include "engine/platform/png_file.h"
#include "engine/render/renderer.h"
#include "engine/render/window.h"
#include "engine/services/camera_system.h"
#include "engine/services/pictures_source.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_system.h"
#include "field/capture.h"
#include "field/choix_image.h"
#include "field/creation_terrain.h"
#include "profile/device_services.h"
#include "profile/fader.h"

namespace {

// The process's peak resident memory in MB ("VmHWM"), since it was last reset.
double PicResidentMo() {
  std::ifstream status("/proc/self/status");
  for (std::string ligne; std::getline(status, ligne);)
    if (ligne.rfind("VmHWM:", 0) == 0) return std::stod(ligne.substr(6)) / 1024.0;
  return 0;
}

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

void BM_EditeurPhotoPeakMemory(benchmark::State& state) {
  engine::Window window(engine::WindowOptions::Headless(1280, 720));
  if (!window.Ok()) {
    state.SkipWithError("no headless window");
    return;
  }
  engine::Log::SetStderr(false);
  const BenchFolder dossier("petanque-bench-editeur-photo");
  const auto images = dossier.path() / "images";
  std::filesystem::create_directories(images);
  engine::Image photo(4032, 3024);
  for (int y = 0; y < photo.height; ++y)
    for (int x = 0; x < photo.width; ++x)
      photo.SetPixel(x, y, {x * 1.0f / photo.width, y * 1.0f / photo.height, 0.5f, 1});
  engine::PngFile::Write(images / "photo.png", photo);
  photo = engine::Image();
  // The peak counts from here: making the picture is not the editor's.
  std::ofstream("/proc/self/clear_refs") << "5";
  for (auto _ : state) {
    Editeur ed(dossier, &window);
    ed.e.AddSystem<engine::CameraSystem>(std::make_unique<engine::PicturesSource>(images));
    ed.Ouvre();
    auto* ui = ed.e.FindComponent<game::UIPhoto>();
    ui->RetourCommence();
    ui->RetourBoutonMessage(1);
    game::ChoixImage& choix = *ui->ct->cap->choix;
    for (int i = 0; i < 300 && !(choix.ouvert() && choix.complet()); ++i) ed.e.RunFrame(1.0 / 30);
    if (choix.vignettes().empty()) {
      state.SkipWithError("the picture was not offered");
      break;
    }
    choix.vignettes()[0].bouton->onClick().Invoke();
    for (int i = 0; i < 10; ++i) ed.e.RunFrame(1.0 / 30);
    ui->RetourBoutonMessage(1);
    for (int i = 0; i < 30; ++i) ed.e.RunFrame(1.0 / 30);
  }
  state.counters["peak_MB"] = PicResidentMo();
  engine::Log::SetStderr(true);
}

BENCHMARK(BM_EditeurOuverture)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_EditeurImage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EditeurPhotoPeakMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
