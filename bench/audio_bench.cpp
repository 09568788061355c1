// Start-up cost of the sound: every synthesised clip plus one language's
// spoken commentary, as the game builds them before its first scene; and
// the speech alone, which a change of language pays again.
#include <benchmark/benchmark.h>

#include <array>

#include "engine/audio/sound_bank.h"
#include "profile/commentaires.h"

namespace {

constexpr std::array<const char*, 4> kLanguages = {"fr", "en", "th", "es"};

void BM_BuildSoundBank(benchmark::State& state) {
  for (auto _ : state) {
    engine::SoundBank bank("fr", game::Commentaires::Lignes);
    benchmark::DoNotOptimize(bank.commentary());
  }
}
BENCHMARK(BM_BuildSoundBank)->Unit(benchmark::kMillisecond);

void BM_SpeakCommentary(benchmark::State& state) {
  engine::SoundBank bank("fr", game::Commentaires::Lignes);
  const char* language = kLanguages[static_cast<std::size_t>(state.range(0))];
  state.SetLabel(language);
  // Every call speaks all the lines again.
  for (auto _ : state) bank.SetLanguage(language);
}
BENCHMARK(BM_SpeakCommentary)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

}  // namespace
