// The menu's start routine, page switching and the rewrite of texts after a
// change of language.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/engine.h"
#include "engine/ui/text.h"
#include "menu/intro.h"
#include "menu/page_lecture.h"
#include "menu/ui_menu.h"
#include "menu/ui_menu3.h"
#include "menu_fixture.h"
#include "profile/traductions.h"

namespace game_test {
namespace {

using game::MenuPrincipal;

// Each test prepares the store, opens the menu scene and checks what its start routine and
// AfficheMenu made of it. The routine chooses the first page from the stored nickname, plays the
// intro unless it has already ended in this launch, and then runs its last steps. Ouvre returns as
// soon as a page is up, so a test that needs the routine's end also calls Fin. FinIntro is static
// and survives a new scene, which is how a second visit differs from the first.
class MenuPrincipalTest : public MenuFixture {
 protected:
  bool IntroJouee() { return eng().Find("Main")->GetComponent<game::Intro>()->Apparition; }
  // Until the start routine has run to its end.
  void Fin() {
    // On a second visit the flag is already up and the wait ends at once; the steps after it let
    // the routine get past its wait and finish.
    ASSERT_TRUE(te.RunUntil([] { return MenuPrincipal::FinIntro; }, 300));
    te.Step(3);
  }
};

TEST_F(MenuPrincipalTest, AFirstLaunchWithoutANicknameOpensOnTheNicknamePage) {
  // An empty argument makes Ouvre leave the store alone, so the PlayerName key does not exist at
  // all.
  Ouvre("");
  Fin();
  EXPECT_EQ(PageActive(), 7);
  EXPECT_TRUE(log.Contains("Dialog nom"));
  EXPECT_TRUE(IntroJouee());
  EXPECT_EQ(store().GetInt("first"), 1);
  EXPECT_TRUE(log.Contains("PAS DE NOM !!!"));
}

TEST_F(MenuPrincipalTest, AnEmptyNicknameOpensOnTheNicknamePageWithoutAnError) {
  // Here the key exists but is empty. The page is the same as without a key, but neither message
  // is logged.
  store().SetString("PlayerName", "");
  Ouvre("");
  Fin();
  EXPECT_EQ(PageActive(), 7);
  EXPECT_FALSE(log.Contains("Dialog nom"));
  EXPECT_FALSE(log.Contains("PAS DE NOM !!!"));
}

TEST_F(MenuPrincipalTest, ANicknameOpensOnTheCarouselAndEveryPageIsSpawnedUnderTheCanvas) {
  Ouvre();
  EXPECT_EQ(PageActive(), 0);
  for (int n = 0; n < MenuPrincipal::kPages; ++n) {
    SCOPED_TRACE(n);
    engine::SceneObject* page = menu().Menus[static_cast<std::size_t>(n)].get();
    // Some numbers below kPages have no page; their slot in Menus stays null, so callers must
    // check before using it.
    if (!MenuPrincipal::EstPage(n)) {
      EXPECT_EQ(page, nullptr);
      continue;
    }
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->name(), "menu" + std::to_string(n) + "(Clone)");
    EXPECT_EQ(&page->transform().parent()->object(), menu().can.get());
  }
}

TEST_F(MenuPrincipalTest, PlayerObjectsLeftFromAMatchAreDestroyed) {
  for (const char* nom : {"joueur1", "joueur2"}) {
    engine::SceneObject& o = eng().CreateObject(nom);
    o.SetTag("Player");
    // Without this, loading the scene would remove the objects by itself and the test would prove
    // nothing about the menu.
    eng().DontDestroyOnLoad(o);  // as the players of an online match
  }
  Ouvre();
  EXPECT_TRUE(eng().FindAllWithTag("Player").empty());
  EXPECT_EQ(log.Count("Destroy Player Menu principal"), 2);
}

TEST_F(MenuPrincipalTest, TheIntroPlaysOncePerLaunchAndEveryTimeWhenForced) {
  Ouvre();
  Fin();
  EXPECT_TRUE(IntroJouee());
  EXPECT_TRUE(MenuPrincipal::FinIntro);
  // The same engine and the same static FinIntro: a second visit, not a second launch.
  Ouvre();
  Fin();
  EXPECT_FALSE(IntroJouee()) << "a second visit shows the title at once";
  EXPECT_TRUE(MenuPrincipal::FinIntro);

  // ForceIntro has to be set while the scene is being built, because Ouvre returns only after the
  // start routine has begun. Registering the menu's number again puts this builder in place of the
  // usual one.
  eng().scenes().Register(game::SceneMenu::kNumero, "menu", [](engine::Engine& e) {
    game::SceneMenu::Build(e);
    e.Find("Main")->GetComponent<MenuPrincipal>()->ForceIntro = true;
  });
  Ouvre();
  Fin();
  EXPECT_TRUE(IntroJouee());
}

TEST_F(MenuPrincipalTest, ShowingAPageLeavesItAloneActiveAndRebuildsPagesZeroAndFive) {
  Ouvre();
  engine::SceneObject* carrouselAvant = &carrousel()->object();
  // Pages 5 and 0 each come up twice with others in between, so the second visit meets a page that
  // was already built.
  for (int n : {3, 5, 0, 6, 5, 0}) {
    SCOPED_TRACE(n);
    engine::SceneObject* reglages = menu().Menus[5].get();
    // Null when the settings are empty. The address is only compared later and never followed,
    // since the object may be gone by then.
    engine::SceneObject* avant =
        reglages->transform().childCount() ? &reglages->transform().GetChild(0)->object() : nullptr;
    menu().AfficheMenu(n);
    te.Step();
    EXPECT_EQ(PageActive(), n);
    if (n == 5) {
      ASSERT_GT(reglages->transform().childCount(), 0);
      EXPECT_NE(&reglages->transform().GetChild(0)->object(), avant);
    }
  }
  // The old carousel must be removed when the new one is built, or they would pile up with each
  // visit.
  EXPECT_EQ(menu().Menus[0]->transform().childCount(), 1) << "one carousel";
  EXPECT_NE(&carrousel()->object(), carrouselAvant) << "a new one at each visit";
}

TEST_F(MenuPrincipalTest, ANewLanguageRewritesOnlyTheShownBuiltPage) {
  Ouvre();
  menu().AfficheMenu(3);
  te.Step();
  // The back label: help's last button, the rules' back button.
  auto libelle = [&](int page) {
    auto& p = *menu().Menus[static_cast<std::size_t>(page)]->GetComponent<game::UiMenu>();
    const int slot = page == 3 ? game::UiMenu3::Libelle(4) : game::PageLecture::kLibelleRetour;
    return p.Uis[static_cast<std::size_t>(slot)]->GetComponent<engine::Text>()->text();
  };
  EXPECT_EQ(libelle(3), "Retour");
  // Page 6 is shown once so that it is built, then hidden again. Page 12 is never shown and stands
  // for a page not yet built.
  menu().AfficheMenu(6);
  te.Step();
  menu().AfficheMenu(3);
  te.Step();
  store().SetInt("lang", 1);
  game::Traductions::SetTextes(store(), "menu");
  // The new texts are already loaded, but labels keep their old words until this call rewrites the
  // page on screen.
  menu().ChangeLangue();
  EXPECT_EQ(libelle(3), "Back");
  EXPECT_EQ(libelle(6), "Retour") << "a hidden page keeps its texts until shown";
  EXPECT_EQ(menu().Menus[12]->transform().childCount(), 0) << "a page never shown is not built";
  menu().AfficheMenu(6);
  // No step is run: showing a built page rewrites its texts within the call.
  EXPECT_EQ(libelle(6), "Back");
}

TEST(MenuPolice, AFontSizeIsTheMeanOfTheScreensSidesTimesTheFractionTruncated) {
  // The mean of 1080 and 1920 is 1500. 1500 * 0.042 gives 63, 1500 * 0.035 = 52.5 is cut to 52,
  // and a mean of 1000.5 halved is 500.25, cut to 500.
  EXPECT_EQ(game::UiMenu::TaillePolice(1080, 1920, 0.042f), 63);
  EXPECT_EQ(game::UiMenu::TaillePolice(1080, 1920, 0.035f), 52);
  EXPECT_EQ(game::UiMenu::TaillePolice(1281, 720, 0.5f), 500);
}

TEST_F(MenuPrincipalTest, ThePrivacyPageIsTheSettingsAddressElseTheShippedPage) {
  const std::string livree = MenuPrincipal::AdresseConfidentialite(store());
  // rfind with position 0 can match only at the very start, so this tests a prefix.
  EXPECT_EQ(livree.rfind("file:///", 0), 0u) << livree;
  EXPECT_TRUE(std::filesystem::exists(livree.substr(7))) << livree;
  // A stored address takes the place of the shipped page from the next call on.
  store().SetString(MenuPrincipal::kCleConfidentialite, "https://example.org/vie-privee");
  EXPECT_EQ(MenuPrincipal::AdresseConfidentialite(store()), "https://example.org/vie-privee");
}

}  // namespace
}  // namespace game_test
