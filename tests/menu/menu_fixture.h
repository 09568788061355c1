// The menu scene on a headless engine: the device services, a UI at a phone
// or desktop size, the start-up's persistent objects, and stand-ins for the
// scenes the menu leaves for, so a scene change can be seen to arrive.
#pragma once

#include <string>

#include "engine/ui/ui_system.h"
#include "menu/menu_principal.h"
#include "menu/scene_menu.h"
#include "menu/scroll_menu.h"
#include "profile/fader.h"
#include "profile/profile_fixture.h"
#include "profile/profile_scenes.h"
#include "profile/progression.h"

namespace game_test {

class MenuFixture : public ProfileFixture {
 protected:
  explicit MenuFixture(int w = 1280, int h = 720) {
    eng().AddSystem<engine::UiSystem>();
    eng().screen().SetSize({static_cast<float>(w), static_cast<float>(h)});
    game::SceneMenu::Register(eng());
    game::ProfileScenes::Register(eng());
    for (int n : {3, 4, 5, 6, 9}) eng().scenes().Register(n, "ailleurs", [](engine::Engine&) {});
    game::MenuPrincipal::FinIntro = false;
    game::Progression::Niveau = 0;
  }

  // Loads the menu and runs it until its start routine has shown a page.
  void Ouvre(const std::string& nom = "Marius") {
    if (!nom.empty()) store().SetString("PlayerName", nom);
    eng().LoadSceneNow(game::SceneMenu::kNumero);
    te.RunUntil([&] { return PageActive() >= 0; }, 30);
    te.Step(2);
  }

  game::MenuPrincipal& menu() { return *eng().Find("Main")->GetComponent<game::MenuPrincipal>(); }

  // The one page shown, -1 when none is (or more than one).
  int PageActive() {
    engine::SceneObject* main = eng().Find("Main");
    auto* m = main ? main->GetComponent<game::MenuPrincipal>() : nullptr;
    if (!m) return -1;
    int active = -1;
    for (int n = 0; n < game::MenuPrincipal::kPages; ++n) {
      engine::SceneObject* p = m->Menus[static_cast<std::size_t>(n)].get();
      if (p && p->activeSelf()) {
        if (active >= 0) return -1;
        active = n;
      }
    }
    return active;
  }

  game::ScrollMenu* carrousel() { return eng().FindComponent<game::ScrollMenu>(); }

  // Runs until the scene changer has brought another scene; its number, or
  // the menu's when none came.
  int SceneArrivee() {
    te.RunUntil([&] { return eng().activeScene().number != game::SceneMenu::kNumero; }, 60);
    return eng().activeScene().number;
  }
};

}  // namespace game_test
