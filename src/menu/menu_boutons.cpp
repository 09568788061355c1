// The navigation table of the menu: every button of every page, and the
// carousel, end up here with the page's object name and a value.
#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/web_page.h"
#include "menu/menu_principal.h"
#include "menu/scroll_menu.h"
#include "menu/tableau_niveaux.h"
#include "menu/ui_menu.h"
#include "menu/ui_menu10.h"
#include "profile/device_services.h"
#include "profile/progression.h"
#include "profile/sons_manageur.h"

namespace game {

using engine::Log;

// The meaning of val belongs to the page: 1 goes back on several of them but starts the tutorial
// on page 3. A value the page does not list has no effect beyond the click sound and the log.
void MenuPrincipal::Boutons(const std::string& nom, int val) {
  if (SonsManageur* sons = Sons ? Sons->GetComponent<SonsManageur>() : nullptr) sons->PlayClick();
  Log::Info("Clic : ", nom, " , val : ", val);
  // The first name contained in `nom` decides; "menu1(" keeps pages 10 to 12 out.
  auto page = [&nom](const char* p) { return nom.find(p) != std::string::npos; };
  if (page("menu0")) {
    Carrousel(val);
  } else if (page("menu5")) {
    if (val != 1) return;
    Log::Info("retour reglages");
    AfficheMenu(0);
    // AfficheMenu calls Construit each time page 5 is shown, so the old widgets are removed on
    // leaving, or they would pile up. Counting down keeps the remaining indices valid even if a
    // child goes at once.
    if (engine::SceneObject* reglages = Menus[5].get())
      for (int i = reglages->transform().childCount() - 1; i >= 0; --i)
        engine().Destroy(reglages->transform().GetChild(i)->object());
  } else if (page("menu3")) {
    if (val == 1) {
      FadeLoad(kTuto);
    } else if (val == 2) {
      AfficheMenu(6);
    } else if (val == 3) {
      Log::Info("vers aide multi");
      AfficheMenu(12);
    } else if (val == 4) {
      OuvreConfidentialite();
    } else if (val == 5) {
      AfficheMenu(0);
    }
  } else if (page("menu6")) {
    if (val == 1) AfficheMenu(3);
  } else if (page("menu1(")) {
    if (val == 2) {
      Progression::Load();
      FadeLoad(kJeuSolo);
    } else if (val == 1) {
      AfficheMenu(0);
    }
  } else if (page("menu7")) {
    if (val != 1) return;
    Progression::Load();
    AfficheMenu(0);
  } else if (page("menu2")) {
    if (val == 2) {
      Progression::Load();
      FadeLoad(kEditeur);
    } else if (val == 1) {
      Progression::Load();
      AfficheMenu(11);
    }
  } else if (page("menu10")) {
    // Whatever the value, this page leads back to page 0.
    AfficheMenu(0);
  } else if (page("menu9")) {
    ReponseTuto(val);
  } else if (page("menu11")) {
    if (val == 1) {
      AfficheMenu(2);
    } else if (val == 2) {
      FadeLoad(kLobby);
    } else if (val == 3) {
      AfficheMenu(0);
    } else if (val == 4) {
      AfficheMenu(5);
    }
  } else if (page("menu12")) {
    if (val == 1) AfficheMenu(0);
  } else {
    Log::Warning("Pb menu");
  }
}

// Entries that leave the scene call DesactiveCarrousel before the fade; entries that open a page
// do not, as the player comes back to the carousel. The editor entry does so inside its routine.
void MenuPrincipal::Carrousel(int val) {
  switch (val) {
    case 0:
      Log::Info("vers entrainement");
      DesactiveCarrousel();
      FadeLoad(kEntrainement);
      break;
    case 1:
      Solo();
      break;
    case 2:
      Log::Info("vers lobby");
      DesactiveCarrousel();
      FadeLoad(kLobby);
      break;
    case 3:
      AfficheMenu(3);
      break;
    case 4:
      Progression::Load();
      AfficheMenu(5);
      break;
    case 5:
      Log::Info("vers creation terrain");
      StartRoutine(PermissionsCameraAndroid());
      break;
    case 6:
      Log::Info("vers social");
      AfficheMenu(10);
      if (engine::SceneObject* page = Menus[10].get())
        if (auto* social = page->GetComponent<UiMenu10>()) social->CheckProgress();
      break;
    default:
      break;
  }
}

// A player at level 0 gets page 9 first, whose answer arrives in ReponseTuto; others go straight
// to the level board.
void MenuPrincipal::Solo() {
  Progression::Load();
  if (Progression::Niveau == 0) {
    AfficheMenu(9);
    return;
  }
  Progression::Load();
  AfficheMenu(1);
  // The offset gives both the board and the place on it: level 13 has offset 10, so board 2 opens
  // at position 3, and level 30 has offset 25, so board 5 opens at position 5.
  const int niveau = Progression::Niveau, decalage = DecalageTableau(niveau);
  // Past level 50 the expert board opens on the highest level itself, so the
  // career goes on at the level reached.
  const int position = niveau > kFinExpert ? niveau : niveau - decalage;
  if (engine::SceneObject* page = Menus[1].get())
    if (auto* tableau = page->GetComponent<TableauNiveaux>()) tableau->Ouvre(decalage / 5, position);
}

void MenuPrincipal::ReponseTuto(int val) {
  // The range check falls back to the carousel when no earlier page is known, and keeps page 9
  // from returning to itself.
  AfficheMenu(DernierMenu >= 0 && DernierMenu <= 8 ? DernierMenu : 0);
  if (val == 2) {
    FadeLoad(kTuto);
    return;
  }
  // Just a player without a level is raised to 1; a level already reached is kept.
  if (Progression::Niveau <= 0) {
    Progression::SetLevel(1);
    Progression::SetNiveau(1);
  }
  AfficheMenu(1);
}

int MenuPrincipal::DecalageTableau(int niveau) {
  if (niveau <= 5) return 0;
  if (niveau > 25) return 25;
  // Subtracting one keeps the last level of a group in it: 10 gives 9 / 5 * 5 = 5, like 6, while
  // 11 gives 10. Levels above 25 share one offset.
  return (niveau - 1) / 5 * 5;
}

// Relies on the ScrollMenu sitting on the first child of page 0; gives null while that page has
// not been spawned.
ScrollMenu* MenuPrincipal::Carrousel() const {
  engine::SceneObject* page = Menus[0].get();
  engine::Transform* premier = page ? page->transform().GetChild(0) : nullptr;
  return premier ? premier->object().GetComponent<ScrollMenu>() : nullptr;
}

void MenuPrincipal::DesactiveCarrousel() const {
  if (ScrollMenu* carrousel = Carrousel()) carrousel->DisableButtons();
}

std::string MenuPrincipal::AdresseConfidentialite(const engine::SettingsStore& store) {
  const std::string adresse = store.GetString(kCleConfidentialite);
  // A stored address wins over the bundled page. PETANQUE_PAGES_DIR has to be a string literal, as
  // it is joined to the file name at compile time.
  return adresse.empty() ? std::string("file://") + PETANQUE_PAGES_DIR "/confidentialite.html" : adresse;
}

void MenuPrincipal::OuvreConfidentialite() { engine::WebPage::Open(AdresseConfidentialite(store())); }

}  // namespace game
