// Cost of one frame of the editor's help clip: decoding it and writing it
// into the texture the screen shows (the GPU upload is the renderer's).
// The clip is made here at the help clip's size and rate, with moving detail.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>

#include "bench_folder.h"
#include "engine/render/texture.h"
#include "engine/services/video_clip.h"
#include "engine/services/video_writer.h"

namespace {

constexpr int kW = 500, kH = 720, kFps = 15, kImages = 45;

std::string Clip(const BenchFolder& folder) {
  const std::string path = (folder.path() / "clip.webm").string();
  auto writer = engine::VideoWriter::Open(path, kW, kH, kFps);
  engine::Image image(kW, kH);
  for (int i = 0; writer && i < kImages; ++i) {
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) {
        std::uint8_t* p = image.Pixel(x, y);
        p[0] = static_cast<std::uint8_t>((x + 4 * i) & 0xff);
        p[1] = static_cast<std::uint8_t>(127 + 127 * std::sin(0.03 * (y - 6 * i)));
        p[2] = static_cast<std::uint8_t>(((x / 20 + y / 20 + i) % 2) * 200);
        p[3] = 255;
      }
    writer->Add(image);
  }
  if (writer) writer->Finish();
  return path;
}

void BM_DecodeAndShowFrame(benchmark::State& state) {
  const BenchFolder folder("video_bench");
  const std::string path = Clip(folder);
  auto clip = engine::VideoClip::Open(path);
  if (!clip) {
    state.SkipWithError("no clip");
    return;
  }
  engine::Image image;
  clip->Next(image);
  engine::Texture texture(image);
  for (auto _ : state) {
    if (!clip->Next(image)) {
      state.PauseTiming();
      clip = engine::VideoClip::Open(path);
      clip->Next(image);
      state.ResumeTiming();
    }
    texture.SetPixels(0, 0, image);
    benchmark::DoNotOptimize(texture.changes());
  }
}
BENCHMARK(BM_DecodeAndShowFrame)->Unit(benchmark::kMillisecond);

}  // namespace
