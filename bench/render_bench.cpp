// A frame of the renderer's viewer scene at 1280 x 720, headless on the
// software GL driver: the whole frame (CPU time), and the frame with glFinish
// so the GPU's share is counted in the wall time.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include "app/viewer_scene.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/render/renderer.h"

namespace {

struct ViewerFixture {
  engine::Window window{engine::WindowOptions::Headless(1280, 720)};
  engine::Engine engine;

  ViewerFixture() {
    engine::Log::SetStderr(false);
    engine.AddSystem<engine::Renderer>(&window);
    app::RegisterViewerScene(engine);
    engine.LoadSceneNow(app::kViewerScene);
    for (int i = 0; i < 3; ++i) engine.RunFrame(1.0 / 30);  // shaders compiled, textures uploaded
    glFinish();
  }
};

void BM_ViewerFrame(benchmark::State& state) {
  ViewerFixture f;
  for (auto _ : state) {
    f.engine.RunFrame(1.0 / 30);
    glFinish();
  }
}
BENCHMARK(BM_ViewerFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ViewerFrameSubmit(benchmark::State& state) {
  ViewerFixture f;
  for (auto _ : state) f.engine.RunFrame(1.0 / 30);
  glFinish();
}
BENCHMARK(BM_ViewerFrameSubmit)->Unit(benchmark::kMillisecond);

}  // namespace
