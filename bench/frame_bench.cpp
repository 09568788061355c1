// Cost of the frame loop itself: an empty frame, and 1,000 objects each
// with an Update and a running routine.
#include <benchmark/benchmark.h>

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace {

class Busy : public engine::Component {
 public:
  int updates = 0, resumes = 0;

 protected:
  void Start() override { StartRoutine(Loop()); }
  void Update() override { ++updates; }

 private:
  engine::Routine Loop() {
    for (;;) {
      co_await engine::NextFrame();
      ++resumes;
    }
  }
};

void BM_EmptyFrame(benchmark::State& state) {
  engine::Engine e;
  for (auto _ : state) e.RunFrame(1.0 / 30);
}
BENCHMARK(BM_EmptyFrame);

void BM_ThousandObjects(benchmark::State& state) {
  engine::Engine e;
  for (int i = 0; i < 1000; ++i) {
    std::string name = "o";
    name += std::to_string(i);
    e.CreateObject(name).AddComponent<Busy>();
  }
  e.RunFrame(1.0 / 30);
  for (auto _ : state) e.RunFrame(1.0 / 30);
  state.counters["objects"] = 1000;
}
BENCHMARK(BM_ThousandObjects)->Unit(benchmark::kMicrosecond);

}  // namespace
