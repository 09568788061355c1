// The texts of the active scene in the player's language. Screens read
// element i by a fixed index that means one thing per scene kind; SetTextes
// installs the table of the scene that is starting, and again whenever the
// player picks another language. Nothing makes an instance of this class.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class SettingsStore;
}

namespace game {

class Traductions {
 public:
  Traductions() = delete;

  // 0 French, 1 English, 2 Thai, 3 Spanish: the language of the last SetTextes.
  static int Langue() { return langue_; }
  // The installed table; empty until a scene with a table has started.
  static const std::vector<std::string>& Textes() { return textes_; }
  // Element `index` of Textes; "" and an error log when it has none.
  static const std::string& Texte(int index);

  // Reads the stored "lang" (absent or outside 0..3: French) and installs the
  // table that `sceneName` selects, in that language. A scene without a table
  // (the start-up scene "lancement", for one) keeps the table in place.
  static void SetTextes(const engine::SettingsStore& store, std::string_view sceneName);

  // Back to the state at launch; for tests that start from there.
  static void Reset();

 private:
  static int langue_;
  static std::vector<std::string> textes_;
};

}  // namespace game
