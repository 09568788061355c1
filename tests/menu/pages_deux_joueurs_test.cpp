// The two-player pages opened directly: page 11's buttons and where each
// leads, page 2's rows, the decors locked by the highest level reached, the
// rings over the chosen ball sets and decor, what is stored, and play.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "menu/ui_menu11.h"
#include "menu/ui_menu2.h"
#include "menu_fixture.h"
#include "profile/traductions.h"

namespace game_test {
namespace {

using game::MenuPrincipal;
using game::Progression;
using game::UiMenu11;
using game::UiMenu2;

class PagesDeuxJoueursTest : public MenuFixture {
 protected:
  // Stores the profile and then opens the menu, in that order, so that the pages are built from
  // these values. Player 2's set is no parameter because it has no stored key.
  void Lance(int niveau, int boule = 2, int decor = 0) {
    store().SetInt("niveau", niveau);
    store().SetInt("choixBouleJ1", boule);
    store().SetInt("decorSolo", decor);
    Ouvre();
  }

  // Shows page n and returns it as its own class. The caller must name the class that matches n,
  // since the component is dereferenced unchecked; a wrong active page is reported but does not
  // stop the test.
  template <class Page>
  Page& Affiche(int n) {
    menu().AfficheMenu(n);
    te.Step(3);
    EXPECT_EQ(PageActive(), n);
    return *menu().Menus[static_cast<std::size_t>(n)]->GetComponent<Page>();
  }

  static std::string Texte(game::UiMenu& page, int slot) {
    return page.Uis[static_cast<std::size_t>(slot)]->GetComponent<engine::Text>()->text();
  }
  static engine::Button& Bouton(game::UiMenu& page, int slot) {
    return *page.Uis[static_cast<std::size_t>(slot)]->GetComponent<engine::Button>();
  }
  // The tests compare a ring's anchored position with a button's: equal positions are how they
  // tell which button the ring marks.
  static engine::Vec2 Position(game::UiMenu& page, int slot) {
    return engine::RectTransform::Of(*page.Uis[static_cast<std::size_t>(slot)]).anchoredPosition();
  }
  // Finds the widget's place among the page's direct children by comparing transform addresses. A
  // widget nested deeper gives -1. A lower place is drawn earlier, so it lies beneath the ones
  // after it.
  static int Indice(game::UiMenu& page, int slot) {
    const engine::Transform& t = page.Uis[static_cast<std::size_t>(slot)]->transform();
    for (int i = 0; i < page.object().transform().childCount(); ++i)
      if (page.object().transform().GetChild(i) == &t) return i;
    return -1;
  }
};

TEST_F(PagesDeuxJoueursTest, EachButtonOfTheModeChoiceLeadsToItsRow) {
  // As the scene column decides, either the page or the scene is compared. The Wi-Fi row leaves
  // the menu, so its page 11 is not read.
  const struct {
    int bouton, page, scene;
  } kCas[] = {
      {UiMenu11::kBoutonUnEcran, 2, MenuPrincipal::kMenu},
      {UiMenu11::kBoutonWifi, 11, MenuPrincipal::kLobby},
      {UiMenu11::kBoutonRetour, 0, MenuPrincipal::kMenu},
      {UiMenu11::kBoutonReglages, 5, MenuPrincipal::kMenu},
  };
  for (const auto& c : kCas) {
    SCOPED_TRACE(c.bouton);
    // Opened again for each row, because the Wi-Fi button leaves the menu scene.
    Lance(7);
    auto& page = Affiche<UiMenu11>(11);
    EXPECT_TRUE(log.Contains("Set text menu11(Clone)"));
    EXPECT_EQ(Texte(page, UiMenu11::kLibelleUnEcran), game::Traductions::Texte(67));
    EXPECT_EQ(Texte(page, UiMenu11::kLibelleWifi), game::Traductions::Texte(68));
    EXPECT_EQ(Texte(page, UiMenu11::kLibelleRetour), "Retour");
    EXPECT_EQ(page.Uis[UiMenu11::kUnEcran]->name(), "un ecran");
    Bouton(page, c.bouton).onClick().Invoke();
    // The logged number is derived from the button's slot by integer division: slots 0 to 2 give
    // 1, slots 3 to 5 give 2, and so on. Moving the page's slots around would break this.
    EXPECT_TRUE(log.Contains("Clic " + std::to_string(c.bouton / 3 + 1)));
    te.Step(2);
    if (c.scene == MenuPrincipal::kMenu) {
      EXPECT_EQ(PageActive(), c.page);
    } else {
      EXPECT_EQ(SceneArrivee(), c.scene);
    }
  }
}

TEST_F(PagesDeuxJoueursTest, ThePlayersPageShowsItsRowsAndRings) {
  // Level 7, set 4 and decor 1 all differ from the fixture's defaults or from the first choice, so
  // a page that ignored the stored values would show its rings elsewhere.
  Lance(7, 4, 1);
  auto& page = Affiche<UiMenu2>(2);
  EXPECT_EQ(Texte(page, UiMenu2::kNom), "Marius");
  EXPECT_EQ(Texte(page, UiMenu2::kNiveau), "Niveau 7");
  EXPECT_EQ(Texte(page, UiMenu2::kTitreJ1), "Boules du joueur 1");
  EXPECT_EQ(Texte(page, UiMenu2::kTitreJ2), "Boules du joueur 2");
  EXPECT_EQ(Texte(page, UiMenu2::kTitreDecors), "Decors");
  EXPECT_EQ(Texte(page, UiMenu2::kLibelleRetour), "Retour");
  EXPECT_EQ(Texte(page, UiMenu2::kLibelleJouer), "Jouer");
  EXPECT_TRUE(log.Contains("Decor 1"));
  // Player 1's stored set, player 2's first refresh on set 1 of the right row.
  EXPECT_EQ(page.Boules2, 6);
  // Sets count from 1 and slots from 0, so set 4 is the fourth button, three after the first.
  // Player 2's sets continue the numbering: 6 is the first button of the right row.
  EXPECT_EQ(Position(page, UiMenu2::kAnneauJ1), Position(page, UiMenu2::kBoulesJ1 + 3));
  EXPECT_EQ(Position(page, UiMenu2::kAnneauJ2), Position(page, UiMenu2::kBoulesJ2));
  // The stored decor 1 is the second button, and showing it stores it unchanged.
  EXPECT_EQ(Position(page, UiMenu2::kAnneauDecor), Position(page, UiMenu2::kDecors + 1));
  EXPECT_EQ(store().GetInt("decorSolo"), 1);
  // The rings are drawn right after the frame's bands, under the buttons.
  for (const int anneau : {UiMenu2::kAnneauJ1, UiMenu2::kAnneauJ2, UiMenu2::kAnneauDecor}) {
    // The bands take places 0 to 5 and the three rings 6 to 8. The range is checked and not the
    // exact place, so the rings may come in another order among themselves.
    EXPECT_GE(Indice(page, anneau), 6);
    EXPECT_LE(Indice(page, anneau), 8);
    EXPECT_LT(Indice(page, anneau), Indice(page, UiMenu2::kBoulesJ1));
  }
  EXPECT_LT(Indice(page, UiMenu2::kFondBoules), Indice(page, UiMenu2::kAnneauJ1));

  // Set 8 belongs to player 2, as 8 - 6 = 2 gives the third button of the right row. It moves that
  // player's ring and must leave player 1's stored 4 alone.
  page.SelectBoules(8);
  EXPECT_EQ(Position(page, UiMenu2::kAnneauJ2), Position(page, UiMenu2::kBoulesJ2 + 2));
  EXPECT_EQ(store().GetInt("choixBouleJ1"), 4) << "player 2's set is stored nowhere";
  // The third button of the left row stands for set 3, which is both ringed and stored.
  Bouton(page, UiMenu2::kBoulesJ1 + 2).onClick().Invoke();
  EXPECT_EQ(Position(page, UiMenu2::kAnneauJ1), Position(page, UiMenu2::kBoulesJ1 + 2));
  EXPECT_EQ(store().GetInt("choixBouleJ1"), 3);
}

TEST_F(PagesDeuxJoueursTest, DecorsOpenWithTheHighestLevelReached) {
  // The rows come in pairs around each threshold: 5 and 6, 10 and 11, 15 and 16, 20 and 21. Decor
  // d opens at level 5 x (d - 1) + 1, so decor 3 opens at 11.
  const struct {
    int niveau;
    bool ouverts[5];
  } kCas[] = {
      {1, {true, false, false, false, false}},  {5, {true, false, false, false, false}},
      {6, {true, true, false, false, false}},   {10, {true, true, false, false, false}},
      {11, {true, true, true, false, false}},   {15, {true, true, true, false, false}},
      {16, {true, true, true, true, false}},    {20, {true, true, true, true, false}},
      {21, {true, true, true, true, true}},
  };
  for (const auto& c : kCas) {
    SCOPED_TRACE(c.niveau);
    Lance(c.niveau);
    auto& page = Affiche<UiMenu2>(2);
    for (int d = 0; d < 5; ++d) EXPECT_EQ(Bouton(page, UiMenu2::kDecors + d).interactable(), c.ouverts[d]) << d + 1;
    // The ten slots from kBoulesJ1 on stay open at each level tried: the level locks decors, not
    // ball sets.
    for (int b = 0; b < 10; ++b) EXPECT_TRUE(Bouton(page, UiMenu2::kBoulesJ1 + b).interactable());
  }
}

// Buttons count the decors from 1 (0 read as 1); the courts' number d - 1 is stored.
TEST_F(PagesDeuxJoueursTest, ADecorButtonStoresTheCourtsNumber) {
  const struct {
    int v, stocke, bouton;
  } kCas[] = {{0, 0, 0}, {1, 0, 0}, {3, 2, 2}, {5, 4, 4}};
  // Level 30 is past the last threshold, so no decor is locked. The decor stored at the start is
  // 3, which no row expects, so the first selection has to change it.
  Lance(30, 2, 3);
  auto& page = Affiche<UiMenu2>(2);
  for (const auto& c : kCas) {
    SCOPED_TRACE(c.v);
    // One call must keep four things in step: the stored number, Progression::Decor, the ring and
    // the picture. Selecting 5 stores 4, rings the fifth button and shows Fonds[4]; selecting 0
    // acts like 1.
    page.SelectDecors(c.v);
    EXPECT_EQ(store().GetInt("decorSolo"), c.stocke);
    EXPECT_EQ(Progression::Decor, c.stocke);
    EXPECT_EQ(Position(page, UiMenu2::kAnneauDecor), Position(page, UiMenu2::kDecors + c.bouton));
    EXPECT_EQ(page.Uis[UiMenu2::kDecor]->GetComponent<engine::RawImage>()->texture(),
              page.Fonds[static_cast<std::size_t>(c.bouton)]);
  }
}

TEST_F(PagesDeuxJoueursTest, ACustomDecorStaysChosen) {
  // A custom decor is stored as -1, outside the courts' numbers 0 to 4. Showing the page refreshes
  // the decor, and that refresh must not replace the -1 with a court.
  Lance(30, 2, -1);
  Affiche<UiMenu2>(2);
  EXPECT_EQ(store().GetInt("decorSolo"), -1);
}

TEST_F(PagesDeuxJoueursTest, PlayShutsItsButtonAndLeavesForTheEditor) {
  Lance(7);
  auto& page = Affiche<UiMenu2>(2);
  Bouton(page, UiMenu2::kJouer).onClick().Invoke();
  // Checked with no frame in between: the button shuts within the press itself, so it is already
  // closed while the scene change is under way.
  EXPECT_FALSE(Bouton(page, UiMenu2::kJouer).interactable());
  EXPECT_EQ(SceneArrivee(), MenuPrincipal::kEditeur);
}

TEST_F(PagesDeuxJoueursTest, BackLeadsToTheModeChoice) {
  Lance(7);
  auto& page = Affiche<UiMenu2>(2);
  // Back goes one level up, to the page that offers the two modes, and not to the main page.
  Bouton(page, UiMenu2::kRetour).onClick().Invoke();
  te.Step(2);
  EXPECT_EQ(PageActive(), 11);
}

}  // namespace
}  // namespace game_test
