/*
 * Drives the menu scene through a JoueurSolo, which owns the engine, the input script and the
 * frame stepping. Each action looks up the scene's components afresh, clicks or types through
 * scripted frames, then reads the menu's own state to tell whether it worked.
 */
#include "joueur_menu.h"

#include <SDL_keycode.h>

#include "engine/core/engine.h"
#include "engine/input/input_frame.h"
#include "engine/input/input_script.h"
#include "engine/ui/rect_transform.h"
#include "joueur_solo.h"
#include "menu/menu_principal.h"
#include "menu/scroll_menu.h"
#include "profile/fader.h"

namespace app {

using game::MenuPrincipal;

bool JoueurMenu::Ouvre() {
  if (j_.eng().activeScene().number != MenuPrincipal::kMenu) j_.eng().LoadSceneNow(MenuPrincipal::kMenu);
  return j_.te.RunUntil([&] { return SurLaPage(0) && !game::Fader::Fading; }, 120);
}

MenuPrincipal* JoueurMenu::menu() {
  engine::SceneObject* main = j_.eng().Find("Main");
  return main ? main->GetComponent<MenuPrincipal>() : nullptr;
}

bool JoueurMenu::SurLaPage(int n) {
  MenuPrincipal* m = menu();
  if (!m || j_.eng().activeScene().number != MenuPrincipal::kMenu) return false;
  engine::SceneObject* page = m->Menus[static_cast<std::size_t>(n)].get();
  // An active page without children does not count yet.
  return page && page->activeSelf() && page->transform().childCount() > 0;
}

game::ScrollMenu& JoueurMenu::carrousel() { return *j_.eng().FindComponent<game::ScrollMenu>(); }

bool JoueurMenu::Centre(int slot) {
  while (carrousel().Position != slot) {
    // From position 1 to slot 4 it taps entries 2, 3 and 4, checking after each tap that the
    // carousel's position followed.
    const int vers = carrousel().Position + (slot > carrousel().Position ? 1 : -1);
    j_.Clique(*carrousel().Boutons[static_cast<std::size_t>(vers)]);
    if (carrousel().Position != vers) return false;
  }
  return true;
}

bool JoueurMenu::Choisit(int slot) {
  if (!Centre(slot)) return false;
  j_.Clique(*carrousel().Boutons[static_cast<std::size_t>(slot)]);
  return true;
}

bool JoueurMenu::Arrive(int numero, int frames) {
  return j_.te.RunUntil([&] { return j_.eng().activeScene().number == numero && !game::Fader::Fading; }, frames);
}

void JoueurMenu::Tape(engine::SceneObject& champ, const std::string& texte) {
  j_.Clique(champ);
  engine::InputFrame f;
  // The mouse stays over the field for all three frames: the text, then Return alone, then nothing
  // held. They are stepped directly, so JoueurSolo's frame count does not include them.
  f.mousePosition = engine::RectTransform::Of(champ).worldRect().center();
  f.text = texte;
  j_.script->Hold(f, 1);
  j_.te.Step();
  f.text.clear();
  f.keys = {SDLK_RETURN};
  j_.script->Hold(f, 1);
  j_.te.Step();
  f.keys.clear();
  j_.script->Hold(f, 1);
  j_.te.Step();
}

}  // namespace app
