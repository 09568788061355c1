/*
 * Serves one reading page in two settings. Construit notes whether the active scene is the menu
 * before it builds anything, and that flag then decides what a click does and which texts Contenu
 * returns.
 */
#include "menu/ui_menu12.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "menu/scene_menu.h"

namespace game {

namespace {
// Headings and their texts: presentation, points and cups, how to play.
constexpr int kSectionsMenu[] = {75, 76, 77, 78, 79, 80};
constexpr int kSectionsLobby[] = {78, 79, 80, 81, 82, 83};
}  // namespace

void UiMenu12::Construit() {
  scene = engine().activeScene();
  sceneMenu = scene.name == SceneMenu::kNom;
  if (sceneMenu) {
    UiMenu::Construit();
  } else {
    // Outside the menu the base start-up is skipped and only the page itself is generated.
    Generate();
  }
}

void UiMenu12::Clic(int val) {
  if (sceneMenu) {
    UiMenu::Clic(val);
  } else if (val == 1) {
    object().SetActive(false);
  } else {
    engine::Log::Warning("NE PLUS AFFICHER");
  }
}

PageLecture::Lecture UiMenu12::Contenu() const {
  Lecture l{.sections = kSectionsMenu,
            .lieAuSuivant = -1,
            .titre = 74,
            .retour = 32,
            .hauteur = 2.6f,
            .ajuste = true,
            .police = 0.042f,
            .cadre = true};
  // The lobby replaces only these four fields; the height, the fitting and the font size stay
  // common to both.
  if (!sceneMenu) {
    l.sections = kSectionsLobby;
    l.titre = 84;
    l.retour = 46;
    l.cadre = false;
  }
  return l;
}

}  // namespace game
