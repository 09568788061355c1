// The objects that live through every scene change ("Sons", "Fade",
// "Social"): each scene controller finds them by name and spawns one from the
// template of the same name only when none exists. A spawned copy takes the
// plain name, so the next scene finds it.
#pragma once

#include <string_view>

namespace engine {
class Engine;
class SceneObject;
}  // namespace engine

namespace game {

class PersistentObjects {
 public:
  // Null (with the engine's error log) when the object is missing and no
  // template of that name exists.
  static engine::SceneObject* FindOrSpawn(engine::Engine& engine, std::string_view name);
};

}  // namespace game
