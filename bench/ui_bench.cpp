// The UI's costs: laying out and fitting a new text (widths not yet known),
// the CPU side of a frame of the UI test scene (layout and draw list), and
// that scene's whole frame at 1280 x 720 headless on the software GL driver.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <string>

#include "app/ui_test_scene.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/render/renderer.h"
#include "engine/ui/text_engine.h"
#include "engine/ui/ui_draw_list.h"
#include "engine/ui/ui_system.h"

namespace {

const char* const kParagraph =
    "เปตองเป็นกีฬาที่เล่นกันทั่วประเทศ ผู้เล่นโยนลูกเหล็กให้เข้าใกล้ลูกเป้ามากที่สุด "
    "ทีมที่ทำคะแนนได้สิบสามแต้มก่อนเป็นฝ่ายชนะ Ça a été très réussi !";

void BM_BestFitNewText(benchmark::State& state) {
  engine::TextEngine text;
  long n = 0;
  for (auto _ : state) {
    const std::string s = std::string(kParagraph) + " " + std::to_string(n++);
    benchmark::DoNotOptimize(text.layouter().BestFitSize(s, {0, 1, 400}, 400, 200, 1, 48));
  }
}
BENCHMARK(BM_BestFitNewText)->Unit(benchmark::kMillisecond);

struct SceneFixture {
  engine::Window window{engine::WindowOptions::Headless(1280, 720)};
  engine::Engine engine;
  engine::UiSystem* ui = nullptr;

  explicit SceneFixture(bool draw) {
    engine::Log::SetStderr(false);
    if (draw) engine.AddSystem<engine::Renderer>(&window);
    ui = &engine.AddSystem<engine::UiSystem>();
    app::RegisterUiTestScene(engine);
    engine.LoadSceneNow(app::kUiTestScene);
    for (int i = 0; i < 3; ++i) engine.RunFrame(1.0 / 30);  // texts drawn, textures uploaded
    glFinish();
  }
};

void BM_UiLayoutAndDrawList(benchmark::State& state) {
  SceneFixture f(false);
  engine::UiDrawList list;
  for (auto _ : state) {
    f.ui->UpdateLayout();
    list.Build(*f.ui);
    benchmark::DoNotOptimize(list.vertices().size());
  }
}
BENCHMARK(BM_UiLayoutAndDrawList)->Unit(benchmark::kMicrosecond);

void BM_UiTestSceneFrame(benchmark::State& state) {
  SceneFixture f(true);
  for (auto _ : state) {
    f.engine.RunFrame(1.0 / 30);
    glFinish();
  }
}
BENCHMARK(BM_UiTestSceneFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
