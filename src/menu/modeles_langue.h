// The menu's language dropdown: its four items in the order of the text
// table's languages, showing the language in force, in light text on a dark
// plate like the rest of the menu.
#pragma once

#include <memory>

#include "engine/core/vec.h"

namespace engine {
class Engine;
class SceneObject;
struct Sprite;
}  // namespace engine

namespace game {

class ModelesLangue {
 public:
  ModelesLangue() = delete;

  static constexpr const char* kDropLangues = "DropLangues";
  // The dark plate behind the language list, which page 7 also gives its name field.
  static constexpr engine::Color kFondPlaque{0.12f, 0.2f, 0.34f, 0.92f};

  // The flags' picture names, by language number.
  static constexpr const char* kNoms[4] = {"fra", "ang", "tha", "esp"};

  static engine::SceneObject& DropLangues(engine::Engine& e);
  // The flag of language 0 to 3, drawn and named after kNoms.
  static std::shared_ptr<const engine::Sprite> Drapeau(int langue);
};

}  // namespace game
