// Object templates by resource path ("bouleBlanche", "menu/page0"): each a
// function that builds an object tree in code and returns its root.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine {

class Engine;
class SceneObject;

class Templates {
 public:
  using Builder = std::function<SceneObject&(Engine&)>;

  void Register(std::string path, Builder builder) { builders_[std::move(path)] = std::move(builder); }
  bool Has(std::string_view path) const { return builders_.find(path) != builders_.end(); }
  const Builder* Find(std::string_view path) const {
    auto it = builders_.find(path);
    return it == builders_.end() ? nullptr : &it->second;
  }

 private:
  std::map<std::string, Builder, std::less<>> builders_;
};

}  // namespace engine
