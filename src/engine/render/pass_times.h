// Where a frame's drawing time goes, pass by pass (the shadow map, each
// reflection probe face, each camera, the UI). Off by default: timing waits
// for the GPU after every pass, which slows the frame it measures.
#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace engine {

class PassTimes {
 public:
  struct Pass {
    std::string name;
    double seconds = 0;  // summed over the frames since Reset
    int count = 0;
  };

  bool on() const { return on_; }
  void SetOn(bool on) { on_ = on; }
  void Reset() { passes_.clear(); }
  const std::vector<Pass>& passes() const { return passes_; }

  // Starts the clock for the next pass (waits for the GPU's pending work).
  void Begin();
  // Ends the pass begun last under `name`, and begins the next one.
  void End(const std::string& name);

 private:
  using Clock = std::chrono::steady_clock;
  bool on_ = false;
  Clock::time_point start_{};
  std::vector<Pass> passes_;
};

}  // namespace engine
