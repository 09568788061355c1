// Shared assets by resource path ("mat/fond1" a material, "sky/skyTab1" a
// cube map): each registered as a function that makes it, made at its first
// use and kept for the engine's life, so what is costly to make (pictures
// drawn in code) is made once per launch and shared. Making at first use
// rather than at registration lets a resource ask what the engine has then
// (a renderer added after the scenes registered, say). Prepare makes several
// at once on a few threads.
#pragma once

#include <algorithm>
#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <typeindex>
#include <vector>

#include "engine/core/log.h"

namespace engine {

class Engine;

class Resources {
 public:
  template <typename T>
  using Maker = std::function<std::shared_ptr<T>(Engine&)>;

  template <typename T>
  void Register(std::string path, Maker<T> maker) {
    entries_.insert_or_assign(std::move(path),
                              Entry{typeid(T), [m = std::move(maker)](Engine& e) { return std::shared_ptr<void>(m(e)); },
                                    nullptr});
  }
  bool Has(std::string_view path) const { return entries_.find(path) != entries_.end(); }

  // Makes those of `paths` not made yet on up to `threads` threads at once
  // and waits for them. Their makers must then be safe to run side by side
  // (pictures drawn on the CPU are); an unknown path is skipped.
  void Prepare(Engine& engine, const std::vector<std::string>& paths, int threads);

  // The resource, made now if it was not yet; null, with an error, when no
  // resource of that kind has that path.
  template <typename T>
  std::shared_ptr<T> Load(Engine& engine, std::string_view path) {
    auto it = entries_.find(path);
    if (it == entries_.end() || it->second.type != typeid(T)) {
      Log::Error("Resources: no ", typeid(T).name(), " at \"", path, "\"");
      return nullptr;
    }
    return std::static_pointer_cast<T>(Made(engine, it->second));
  }

 private:
  struct Entry {
    std::type_index type;
    std::function<std::shared_ptr<void>(Engine&)> make;
    std::shared_ptr<void> made;
  };
  // The entry's resource, made now if need be, the engine kept alive after.
  static const std::shared_ptr<void>& Made(Engine& engine, Entry& entry);

  std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace engine
