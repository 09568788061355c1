// The menu's language dropdown: its four items in the order of the text
// table's languages, showing the language in force, in light text on a dark
// plate like the rest of the menu.
#pragma once

namespace engine {
class Engine;
class SceneObject;
}  // namespace engine

namespace game {

class ModelesLangue {
 public:
  ModelesLangue() = delete;

  static constexpr const char* kDropLangues = "DropLangues";

  static engine::SceneObject& DropLangues(engine::Engine& e);
};

}  // namespace game
