// Cost of a committed set and of a get in the stored-settings store, on the
// disk of the current folder (run it from a folder on the disk that matters).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/platform/settings_store.h"
#include "bench_folder.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::string> Keys() {
  std::vector<std::string> keys;
  for (int i = 0; i < 64; ++i) keys.push_back("key" + std::to_string(i));
  return keys;
}

// Sets one value after another over a few keys; each set is committed.
template <typename SetFn>
void SetLoop(benchmark::State& state, SetFn set) {
  const BenchFolder folder("settings_bench", fs::current_path());
  engine::SettingsStore store(folder.path() / engine::SettingsStore::kFileName);
  std::vector<std::string> keys = Keys();
  int i = 0;
  for (auto _ : state) {
    set(store, keys[i % keys.size()], i);
    ++i;
  }
}

void BM_SetInt(benchmark::State& state) {
  SetLoop(state, [](engine::SettingsStore& store, const std::string& key, int i) { store.SetInt(key, i); });
}
BENCHMARK(BM_SetInt);

void BM_SetFloat(benchmark::State& state) {
  SetLoop(state, [](engine::SettingsStore& store, const std::string& key, int i) { store.SetFloat(key, i * 0.1f); });
}
BENCHMARK(BM_SetFloat);

void BM_SetString(benchmark::State& state) {
  const std::string value = "Joueur " + std::string(24, 'x');
  SetLoop(state, [&value](engine::SettingsStore& store, const std::string& key, int) { store.SetString(key, value); });
}
BENCHMARK(BM_SetString);

void Fill(engine::SettingsStore& store, const std::vector<std::string>& keys) {
  for (std::size_t k = 0; k < keys.size(); ++k) store.SetInt(keys[k], static_cast<int>(k));
}

void BM_GetInt(benchmark::State& state) {
  const BenchFolder folder("settings_bench", fs::current_path());
  engine::SettingsStore store(folder.path() / engine::SettingsStore::kFileName);
  std::vector<std::string> keys = Keys();
  Fill(store, keys);
  int i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(store.GetInt(keys[i++ % keys.size()]));
}
BENCHMARK(BM_GetInt);

void BM_Open(benchmark::State& state) {
  const BenchFolder folder("settings_bench", fs::current_path());
  {
    engine::SettingsStore store(folder.path() / engine::SettingsStore::kFileName);
    Fill(store, Keys());
  }
  for (auto _ : state) engine::SettingsStore store(folder.path() / engine::SettingsStore::kFileName);
}
BENCHMARK(BM_Open);

}  // namespace
