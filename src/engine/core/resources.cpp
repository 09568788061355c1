/*
 * Makes registered assets in a batch on worker threads or singly on the calling thread. Both paths
 * fill the same slot, so what Prepare has made is returned later without running its maker again.
 */
#include "engine/core/resources.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

#include "engine/core/engine.h"

namespace engine {

void Resources::Prepare(Engine& engine, const std::vector<std::string>& paths, int threads) {
  std::vector<Entry*> todo;
  for (const std::string& p : paths)
    if (auto it = entries_.find(p); it != entries_.end() && !it->second.made &&
        std::find(todo.begin(), todo.end(), &it->second) == todo.end())
      todo.push_back(&it->second);
  std::atomic<std::size_t> next = 0, done = 0;
  auto work = [&] {
    // next hands each index to one thread, and done rises only after the maker returns, so the
    // waiting loop can't end early.
    for (std::size_t i; (i = next++) < todo.size(); ++done) todo[i]->made = todo[i]->make(engine);
  };
  // This thread only waits, keeping the engine alive: one picture can take seconds.
  std::vector<std::thread> pool;
  for (int t = 0; t < std::max(threads, 1) && static_cast<std::size_t>(t) < todo.size(); ++t) pool.emplace_back(work);
  while (done < todo.size()) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    engine.KeepAlive();
  }
  for (std::thread& t : pool) t.join();
}

const std::shared_ptr<void>& Resources::Made(Engine& engine, Entry& entry) {
  // A maker that returned null leaves the slot empty and runs again at the next call.
  if (!entry.made) {
    entry.made = entry.make(engine);
    engine.KeepAlive();
  }
  return entry.made;
}

}  // namespace engine
