// The frame that puts a cached court picture on the level board: reading the
// game's square PNG (768 pixels a side) and writing it into the board's
// texture (the upload to the GPU comes at the next draw). One picture at most is read in a frame, so
// this is the longest a frame waits for the pictures; the runs that draw
// them happen beside the game.
#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>

#include "bench_folder.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/png_file.h"
#include "field/photos_courts.h"

namespace {

void BM_CachedCourtPictureFrame(benchmark::State& state) {
  engine::Log::SetStderr(false);
  const BenchFolder dossier("petanque-bench-court-pictures");
  game::PhotosCourts::Reglages r{dossier.path() / "programme", dossier.path() / "cache"};
  std::ofstream(r.programme) << "stands for the game\n";
  std::filesystem::create_directories(r.dossier);
  // A picture as varied as a court's, so the PNG does not shrink to nothing.
  engine::Image image(r.taille, r.taille);
  std::uint32_t x = 12345;
  for (std::uint8_t& c : image.rgba) {
    x = x * 1664525u + 1013904223u;
    c = static_cast<std::uint8_t>(x >> 24);
  }
  for (int d = 0; d < game::PhotosCourts::kDecors; ++d)
    engine::PngFile::Write(game::PhotosCourts::Fichier(r, d), image);
  for (auto _ : state) {
    state.PauseTiming();
    auto e = std::make_unique<engine::Engine>();
    game::PhotosCourts& photos = e->AddSystem<game::PhotosCourts>(r);
    photos.textures();
    state.ResumeTiming();
    photos.BeginFrame();
    state.PauseTiming();
    if (!photos.Pret(0)) state.SkipWithError("the cached picture was not taken");
    e.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_CachedCourtPictureFrame)->Unit(benchmark::kMillisecond);

}  // namespace
