// The scene list: each scene number has a name and a builder that creates
// the scene's objects.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

namespace engine {

class Engine;

struct SceneInfo {
  int number = -1;
  std::string name;
  std::uint64_t loadId = 0;  // differs for every load, reloads included
};

class SceneList {
 public:
  using Builder = std::function<void(Engine&)>;
  struct Entry {
    std::string name;
    Builder builder;
  };

  void Register(int number, std::string name, Builder builder) {
    scenes_[number] = Entry{std::move(name), std::move(builder)};
  }
  const Entry* Find(int number) const {
    auto it = scenes_.find(number);
    return it == scenes_.end() ? nullptr : &it->second;
  }
  const std::map<int, Entry>& all() const { return scenes_; }

 private:
  std::map<int, Entry> scenes_;
};

}  // namespace engine
