// The menu's object templates: the pages "menu0" to "menu12" (no 4, no 8),
// the carousel "ScrollMenu" and the widgets the pages spawn. Pictures are
// drawn at the first spawn and shared by every copy.
#pragma once

namespace engine {
class Engine;
}

namespace game {

class ModelesMenu {
 public:
  ModelesMenu() = delete;

  static constexpr const char* kScrollMenu = "ScrollMenu";
  static constexpr const char* kFondReglages = "FondReglages";
  static constexpr const char* kButtonRetour = "ButtonRetour";
  static constexpr const char* kTexte = "Texte";

  static void Register(engine::Engine& engine);
};

}  // namespace game
