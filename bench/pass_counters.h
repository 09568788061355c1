// The renderer's per-pass times as benchmark counters, in milliseconds a frame.
#pragma once

#include <benchmark/benchmark.h>

#include "engine/render/pass_times.h"

inline void PassCounters(benchmark::State& state, const engine::PassTimes& times, double frames) {
  if (frames <= 0) return;
  for (const engine::PassTimes::Pass& p : times.passes())
    state.counters[p.name + " ms"] = p.seconds * 1000.0 / frames;
}
