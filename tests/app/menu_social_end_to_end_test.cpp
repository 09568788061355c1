// The games-service page played with the mouse: "Social" opened from the
// carousel, a sign-in, the service's achievements and leaderboards opened
// and closed, the level posted, the stay-signed-in box ticked, a sign-out;
// then the game's objects made again as at a new launch, where the silent
// sign-in follows the box.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/services/games_service_overlay.h"
#include "joueur_solo.h"
#include "menu/menu_principal.h"
#include "menu/scroll_menu.h"
#include "menu/ui_menu10.h"
#include "profile/fader.h"
#include "profile/progression.h"

namespace app {
namespace {

using game::MenuPrincipal;
using game::UiMenu10;

class MenuSocialEndToEndTest : public ::testing::Test {
 protected:
  MenuSocialEndToEndTest() {
    j.store().SetString("PlayerName", "Marius");
    j.store().SetInt("niveau", 4);
    j.store().SetInt("RestConnet", 0);
    Relance();
  }

  // As at a launch: no "Social" yet, the page's statics as the game starts
  // them, then the menu up to its carousel.
  void Relance() {
    if (engine::SceneObject* social = j.eng().Find("Social")) j.eng().DestroyImmediate(*social);
    j.service.SignOut();
    UiMenu10::etat = UiMenu10::Disconnected;
    UiMenu10::lastEtats = UiMenu10::Disconnected;
    UiMenu10::MenuNom.clear();
    UiMenu10::MenuImage.reset();
    UiMenu10::MenuNiv = -2;
    MenuPrincipal::FinIntro = false;
    j.eng().LoadSceneNow(MenuPrincipal::kMenu);
    ASSERT_TRUE(j.te.RunUntil([&] { return Carrousel() && !game::Fader::Fading && MenuPrincipal::FinIntro; }, 600));
  }

  game::ScrollMenu* Carrousel() { return j.eng().FindComponent<game::ScrollMenu>(); }
  MenuPrincipal& menu() { return *j.eng().Find("Main")->GetComponent<MenuPrincipal>(); }
  UiMenu10& page() { return *menu().Menus[10]->GetComponent<UiMenu10>(); }
  void Clique(int slot) { j.Clique(*page().Uis[static_cast<std::size_t>(slot)]); }

  // Taps the entries down to "Social" and opens it.
  void Social() {
    while (Carrousel()->Position != 6) j.Clique(*Carrousel()->Boutons[static_cast<std::size_t>(Carrousel()->Position + 1)]);
    j.Clique(*Carrousel()->Boutons[6]);
    ASSERT_TRUE(j.te.RunUntil([&] { return menu().Menus[10]->activeSelf() && page().construite(); }, 30));
    j.te.Step(2);
  }

  bool Attend(UiMenu10::Etats e) {
    return j.te.RunUntil([e] { return UiMenu10::lastEtats == e; }, 120);
  }

  // Opens one of the service's screens by its button and closes it by its own.
  void Ecran(int slot) {
    Clique(slot);
    ASSERT_TRUE(j.te.RunUntil([&] { return j.eng().Find(engine::GamesServiceOverlay::kName) != nullptr; }, 10));
    EXPECT_TRUE(j.service.openScreen());
    engine::SceneObject* fermer = j.eng().Find("Close");
    ASSERT_NE(fermer, nullptr);
    j.Clique(*fermer);
    j.te.Step(2);
    EXPECT_FALSE(j.service.openScreen());
    EXPECT_EQ(j.eng().Find(engine::GamesServiceOverlay::kName), nullptr);
  }

  JoueurSolo j{1280, 720};
};

TEST_F(MenuSocialEndToEndTest, SignInScreensPostBoxAndSignOutThenALaunchFollowsTheBox) {
  Social();
  EXPECT_EQ(UiMenu10::lastEtats, UiMenu10::Disconnected);
  Clique(UiMenu10::kConnexion);
  ASSERT_TRUE(Attend(UiMenu10::CanSave)) << "no score on the service yet";
  EXPECT_EQ(UiMenu10::MenuNom, "Marius");

  Ecran(UiMenu10::kReussites);
  Ecran(UiMenu10::kClassements);

  Clique(UiMenu10::kSaveLoad);
  ASSERT_TRUE(Attend(UiMenu10::Synchro));
  EXPECT_EQ(j.Meilleur(), 4);

  Clique(UiMenu10::kCheck);
  EXPECT_EQ(j.store().GetInt("RestConnet"), 1);
  Clique(UiMenu10::kConnexion);
  ASSERT_TRUE(Attend(UiMenu10::Disconnected));
  EXPECT_FALSE(j.service.SignedIn());

  // Ticked: the new launch signs in by itself.
  ASSERT_NO_FATAL_FAILURE(Relance());
  ASSERT_TRUE(j.te.RunUntil([] { return !UiMenu10::MenuNom.empty(); }, 120));
  EXPECT_TRUE(j.service.SignedIn());
  Social();
  EXPECT_EQ(UiMenu10::lastEtats, UiMenu10::Synchro);
  Clique(UiMenu10::kCheck);
  EXPECT_EQ(j.store().GetInt("RestConnet"), 0);

  // Unticked: the next one does not.
  ASSERT_NO_FATAL_FAILURE(Relance());
  j.te.RunSeconds(2);
  EXPECT_FALSE(j.service.SignedIn());
  EXPECT_TRUE(UiMenu10::MenuNom.empty());
  Social();
  EXPECT_EQ(UiMenu10::lastEtats, UiMenu10::Disconnected);
}

}  // namespace
}  // namespace app
