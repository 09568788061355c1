// The first launch played with the mouse and the keyboard: a refused
// nickname, a taken one, English picked in the list, OK to the carousel in
// English; the next launch goes straight to the carousel.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/engine.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "joueur_menu.h"
#include "joueur_solo.h"
#include "menu/menu_principal.h"
#include "menu/scroll_menu.h"
#include "menu/ui_menu7.h"
#include "play/widgets.h"
#include "profile/fader.h"
#include "support/log_capture.h"

namespace app {
namespace {

using game::MenuPrincipal;
using game::UiMenu7;

// Plays the first launch on a landscape screen. The page and the menu are looked up at each call
// instead of being kept, so the helpers still work after Lance has loaded the scene a second time.
class Menu7EndToEndTest : public ::testing::Test {
 protected:
  Menu7EndToEndTest() { MenuPrincipal::FinIntro = false; }

  // FinIntro must be false on entry: the constructor sees to it for the first launch, the test
  // itself for the second. A failed ASSERT here leaves Lance only, not the calling test.
  void Lance() {
    j.eng().LoadSceneNow(MenuPrincipal::kMenu);
    ASSERT_TRUE(j.te.RunUntil([] { return MenuPrincipal::FinIntro && !game::Fader::Fading; }, 600));
    j.te.Step(2);
  }
  MenuPrincipal& menu() { return *j.eng().Find("Main")->GetComponent<MenuPrincipal>(); }
  bool Affiche(int n) { return menu().Menus[static_cast<std::size_t>(n)]->activeSelf(); }
  UiMenu7& page() { return *menu().Menus[7]->GetComponent<UiMenu7>(); }

  void Tape(const std::string& texte) { JoueurMenu(j).Tape(*page().Uis[UiMenu7::kChamp], texte); }

  JoueurSolo j{1280, 720};
  testing_support::LogCapture log;
};

TEST_F(Menu7EndToEndTest, TheFirstLaunchAsksANicknameAndALanguageAndTheNextGoesToTheCarousel) {
  Lance();
  ASSERT_TRUE(Affiche(7));
  // This nickname is refused: the field blinks and nothing reaches the store.
  Tape("Marius Fanny Boules");
  EXPECT_TRUE(page().Clignotte);
  EXPECT_FALSE(j.store().HasKey("PlayerName"));
  j.Clique(*page().Uis[UiMenu7::kOk]);
  EXPECT_TRUE(Affiche(7)) << "OK is ignored while the refusal shows";
  // Outlasts the refusal, during which OK does nothing, so that the next nickname is tried on a
  // page at rest.
  j.te.RunSeconds(2.1);

  // The trailing space is deliberate: the name is stored and shown exactly as typed, not trimmed.
  Tape("Fanny ");
  EXPECT_EQ(j.store().GetString("PlayerName"), "Fanny ");
  EXPECT_EQ(page().Uis[UiMenu7::kSaisie]->GetComponent<engine::Text>()->text(), "Fanny ");

  j.Clique(*page().Uis[UiMenu7::kLangues]);
  EXPECT_FALSE(page().Uis[UiMenu7::kOk]->activeSelf()) << "the open list covers OK";
  // The list is found by name in the scene, and only after the click that opens it.
  engine::SceneObject* liste = j.eng().Find(engine::Dropdown::kListName);
  ASSERT_NE(liste, nullptr);
  // The list's viewport, its content, then the item template and one item per language.
  engine::SceneObject* anglais = game::Enfant(game::Enfant(game::Enfant(liste, 0), 0), 2);
  ASSERT_NE(anglais, nullptr);
  j.Clique(*anglais);
  j.te.Step(2);
  EXPECT_TRUE(page().Uis[UiMenu7::kOk]->activeSelf());
  // Child 2 of the content gives language 1, because child 0 is the template and the languages
  // start at child 1.
  EXPECT_EQ(j.store().GetInt("lang"), 1);
  EXPECT_EQ(page().Uis[UiMenu7::kTitre]->GetComponent<engine::Text>()->text(), "Welcome");

  j.Clique(*page().Uis[UiMenu7::kOk]);
  j.te.Step(2);
  ASSERT_TRUE(Affiche(0));
  auto* carrousel = j.eng().FindComponent<game::ScrollMenu>();
  ASSERT_NE(carrousel, nullptr);
  EXPECT_EQ(game::Enfant(carrousel->Boutons[0], 3)->GetComponent<engine::Text>()->text(), "Training");

  // Without this the wait in Lance would be met by the flag left from the first launch. The store
  // is kept, so the nickname is known and page 0 shows instead of page 7.
  MenuPrincipal::FinIntro = false;
  Lance();
  EXPECT_TRUE(Affiche(0));
}

}  // namespace
}  // namespace app
