// Start-up cost of the sound: every synthesised clip plus one language's
// spoken commentary, as the game builds them before its first scene.
#include <benchmark/benchmark.h>

#include "engine/audio/sound_bank.h"

static void BM_BuildSoundBank(benchmark::State& state) {
  for (auto _ : state) {
    engine::SoundBank bank("fr");
    benchmark::DoNotOptimize(bank.commentary());
  }
}
BENCHMARK(BM_BuildSoundBank)->Unit(benchmark::kMillisecond);
