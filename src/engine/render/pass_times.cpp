/*
 * Times passes back to back: after one Begin(), each End() adds the time since the last mark to
 * its name and sets the next mark.
 */
#include "engine/render/pass_times.h"

#include <epoxy/gl.h>

#include <algorithm>

namespace engine {

void PassTimes::Begin() {
  if (!on_) return;
  glFinish();
  start_ = Clock::now();
}

void PassTimes::End(const std::string& name) {
  if (!on_) return;
  // Without this wait the clock would measure the queuing of commands, not the GPU's work on them.
  glFinish();
  const Clock::time_point now = Clock::now();
  auto it = std::find_if(passes_.begin(), passes_.end(), [&](const Pass& p) { return p.name == name; });
  if (it == passes_.end()) it = passes_.insert(passes_.end(), Pass{name});
  it->seconds += std::chrono::duration<double>(now - start_).count();
  ++it->count;
  start_ = now;
}

}  // namespace engine
