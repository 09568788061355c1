// The main menu as a player reaches it: waited for on its carousel, the
// carousel walked an entry at a time to the one wanted and that entry
// tapped, all through scripted mouse frames into Input and the UI.
#pragma once

#include <string>

namespace engine {
class SceneObject;
}

namespace game {
class MenuPrincipal;
class ScrollMenu;
}  // namespace game

namespace app {

class JoueurSolo;

class JoueurMenu {
 public:
  explicit JoueurMenu(JoueurSolo& j) : j_(j) {}

  // Opens the menu unless it shows, and waits until it is on page 0 with
  // nothing fading. Returns false when it never gets there.
  bool Ouvre();
  game::MenuPrincipal* menu();
  bool SurLaPage(int n);
  game::ScrollMenu& carrousel();
  // Taps one entry after another towards `slot`, as a player walks the
  // list; false when a tap does not move it.
  bool Centre(int slot);
  // Centres `slot` and taps it.
  bool Choisit(int slot);
  // Waits until scene `numero` is the active one and nothing fades.
  bool Arrive(int numero, int frames = 120);
  // Clicks a text field, types the text and ends the editing with Return.
  void Tape(engine::SceneObject& champ, const std::string& texte);

 private:
  JoueurSolo& j_;
};

}  // namespace app
