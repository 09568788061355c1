// One camera frame from the source to the screen texture at 1280 x 720: the
// kernel's virtual webcam (vivid) where it is loaded, else a picture of that
// size served as a new frame each time. The upload is finished (glFinish) so
// the GPU's share counts. Target: under 4 ms.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <thread>

#include "engine/core/log.h"
#include "engine/render/texture.h"
#include "engine/render/window.h"
#include "engine/services/camera_texture.h"
#include "engine/services/webcam_source.h"

namespace {

namespace fs = std::filesystem;

// A picture served again as a new frame at each poll.
class PictureFrames : public engine::CameraSource {
 public:
  PictureFrames(int w, int h) {
    engine::Image image(w, h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        std::uint8_t* p = image.Pixel(x, y);
        p[0] = static_cast<std::uint8_t>(x), p[1] = static_cast<std::uint8_t>(y), p[2] = 128, p[3] = 255;
      }
    SetFrame(std::move(image));
  }
  Kind kind() const override { return Kind::Pictures; }
  bool Available() const override { return true; }
  bool Start() override { return true; }
  void Stop() override {}
  bool Playing() const override { return true; }
  void Poll() override { FrameChanged(); }
};

void BM_FrameToTexture(benchmark::State& state) {
  engine::Log::SetStderr(false);
  engine::Window window{engine::WindowOptions::Headless(1280, 720)};
  if (!window.Ok()) {
    state.SkipWithError("no headless GL");
    return;
  }
  std::unique_ptr<engine::CameraSource> source;
  const fs::path vivid = engine::WebcamSource::Find("vivid");
  if (!vivid.empty()) source = engine::WebcamSource::Open(vivid);
  const bool webcam = source != nullptr;
  if (!source) source = std::make_unique<PictureFrames>(1280, 720);
  source->Start();
  engine::CameraTexture texture(*source);
  for (auto _ : state) {
    if (webcam) {
      state.PauseTiming();  // a frame of the 30 a second is waiting
      std::this_thread::sleep_for(std::chrono::milliseconds(40));
      state.ResumeTiming();
    }
    source->Poll();
    const std::shared_ptr<engine::Texture>& t = texture.texture();
    if (t) t->Handle();
    glFinish();
  }
  state.SetLabel(std::string(webcam ? "vivid " : "picture ") + std::to_string(source->width()) + "x" +
                 std::to_string(source->height()));
}
BENCHMARK(BM_FrameToTexture)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
