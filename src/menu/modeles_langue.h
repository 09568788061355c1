// The menu's language dropdown: its four items in the order of the text
// table's languages, showing the language in force, in light text on a dark
// plate like the rest of the menu.
#pragma once

#include "engine/core/vec.h"

namespace engine {
class Engine;
class SceneObject;
}  // namespace engine

namespace game {

class ModelesLangue {
 public:
  ModelesLangue() = delete;

  static constexpr const char* kDropLangues = "DropLangues";
  // The dark plate behind the language list, which page 7 also gives its name field.
  static constexpr engine::Color kFondPlaque{0.12f, 0.2f, 0.34f, 0.92f};

  static engine::SceneObject& DropLangues(engine::Engine& e);
};

}  // namespace game
