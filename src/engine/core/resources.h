// Shared assets by resource path ("mat/fond1" a material, "sky/skyTab1" a
// cube map): each registered as a function that makes it, made at its first
// use and kept for the engine's life, so what is costly to make (pictures
// drawn in code) is made once per launch and shared. Making at first use
// rather than at registration lets a resource ask what the engine has then
// (a renderer added after the scenes registered, say).
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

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

  // The resource, made now if it was not yet; null, with an error, when no
  // resource of that kind has that path.
  template <typename T>
  std::shared_ptr<T> Load(Engine& engine, std::string_view path) {
    auto it = entries_.find(path);
    if (it == entries_.end() || it->second.type != typeid(T)) {
      Log::Error("Resources: no ", typeid(T).name(), " at \"", path, "\"");
      return nullptr;
    }
    Entry& entry = it->second;
    if (!entry.made) entry.made = entry.make(engine);
    return std::static_pointer_cast<T>(entry.made);
  }

 private:
  struct Entry {
    std::type_index type;
    std::function<std::shared_ptr<void>(Engine&)> make;
    std::shared_ptr<void> made;
  };
  std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace engine
