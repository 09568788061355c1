// The navigation table: every row and value, the first row that matches
// deciding, and what an unknown page or value does.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <utility>
#include <vector>

#include "engine/services/camera_system.h"
#include "engine/services/pictures_source.h"
#include "engine/ui/button.h"
#include "menu/tableau_niveaux.h"
#include "menu_fixture.h"
#include "support/picture_files.h"
#include "support/temp_dir.h"

namespace game_test {
namespace {

using game::MenuPrincipal;
using game::Progression;

// Clicks are sent straight to MenuPrincipal::Boutons as a button name and a value, and the tests
// look at the page shown, the scene reached, the log and the stored level. The table covers clicks
// that need nothing but a stored level, one test per row. The solo entry, the tutorial offer and
// the settings have tests of their own, because they depend on the level or change what is stored
// or built. The solo tests swap the level board for a recorder. This value marks a row whose click
// leaves the page as it was.
constexpr int kRien = -1;

struct Cas {
  const char* nom;
  int val;
  int page;   // the page shown after it, kRien for "unchanged (page 0)"
  int scene;  // the scene it leaves for, else the menu's
  // Text the click must log, or nullptr when the row checks none. The page is not checked in a row
  // that leaves for another scene.
  const char* log;
};

// From page 0 with a highest level of 3.
const Cas kTable[] = {
    {"menu0", 0, 0, 9, "vers entrainement"},
    {"menu0", 2, 0, 6, "vers lobby"},
    {"menu0", 3, 3, 2, nullptr},
    {"menu0", 4, 5, 2, nullptr},
    {"menu0", 5, 0, 4, "=================> Demande permission camera"},
    {"menu0", 6, 10, 2, "vers social"},
    {"menu0", 7, kRien, 2, nullptr},
    {"menu3(Clone)", 1, 0, 5, nullptr},
    {"menu3(Clone)", 2, 6, 2, nullptr},
    {"menu3(Clone)", 3, 12, 2, "vers aide multi"},
    {"menu3(Clone)", 4, kRien, 2, "web page: no display to open file://"},
    {"menu3(Clone)", 5, 0, 2, nullptr},
    {"menu3(Clone)", 6, kRien, 2, nullptr},
    {"menu6(Clone)", 1, 3, 2, nullptr},
    {"menu6(Clone)", 2, kRien, 2, nullptr},
    {"menu1(Clone)", 2, 0, 3, nullptr},
    {"menu1(Clone)", 1, 0, 2, nullptr},
    {"menu7(Clone)", 1, 0, 2, nullptr},
    {"menu7(Clone)", 2, kRien, 2, nullptr},
    {"menu2(Clone)", 2, 0, 4, nullptr},
    {"menu2(Clone)", 1, 11, 2, nullptr},
    {"menu10(Clone)", 7, 0, 2, nullptr},
    {"menu11(Clone)", 1, 2, 2, nullptr},
    {"menu11(Clone)", 2, 0, 6, nullptr},
    {"menu11(Clone)", 3, 0, 2, nullptr},
    {"menu11(Clone)", 4, 5, 2, nullptr},
    {"menu12(Clone)", 1, 0, 2, nullptr},
    {"menu12(Clone)", 2, kRien, 2, nullptr},
    {"menu4(Clone)", 1, kRien, 2, "Pb menu"},
    {"autre", 1, kRien, 2, "Pb menu"},
};

// Each row runs as its own test with a fresh engine, so no row starts from the page another one
// left.
class MenuBoutonsTest : public MenuFixture, public ::testing::WithParamInterface<Cas> {};

TEST_P(MenuBoutonsTest, EachRowAndValueLeadsWhereTheTableSays) {
  const Cas& c = GetParam();
  // Stored before the menu opens, as the level is part of the state the click starts from.
  store().SetInt("niveau", 3);
  Ouvre();
  ASSERT_EQ(PageActive(), 0);
  // Messages of the start routine are dropped, so whatever is found afterwards comes from the
  // click.
  log.Clear();
  menu().Boutons(c.nom, c.val);
  te.Step(2);
  EXPECT_TRUE(log.Contains(std::string("Clic : ") + c.nom + " , val : " + std::to_string(c.val)));
  if (c.log) {
    EXPECT_TRUE(log.Contains(c.log)) << c.log;
  }
  // Both sides must agree: "Pb menu" is logged in the rows that expect it and in no other. A known
  // button that fell through to the unknown case would fail here even if its row names no text.
  EXPECT_EQ(log.Contains("Pb menu"), c.log && std::string(c.log) == "Pb menu");
  if (c.scene == MenuPrincipal::kMenu) {
    EXPECT_EQ(PageActive(), c.page == kRien ? 0 : c.page);
    // More steps, so that a scene change that was wrongly asked for has time to show.
    te.Step(20);
    EXPECT_EQ(eng().activeScene().number, MenuPrincipal::kMenu);
  } else {
    // SceneArrivee gives up after a bounded wait and returns the menu's number, so a change that
    // never comes fails here instead of hanging.
    EXPECT_EQ(SceneArrivee(), c.scene);
  }
}

// GoogleTest accepts only letters, digits and underscores in these names, and they must be unique.
// Brackets are dropped and the value is appended: "menu3(Clone)" with 4 becomes "menu3Clone_4".
std::string NomDuCas(const ::testing::TestParamInfo<Cas>& info) {
  std::string n;
  for (const char* p = info.param.nom; *p; ++p)
    if (std::isalnum(static_cast<unsigned char>(*p))) n += *p;
  return n + "_" + std::to_string(info.param.val);
}

INSTANTIATE_TEST_SUITE_P(Table, MenuBoutonsTest, ::testing::ValuesIn(kTable), NomDuCas);

// The level board as the solo entry opens it.
class FauxTableau : public engine::Component, public game::TableauNiveaux {
 public:
  // Notes the call instead of building a board, so a test can check both the arguments and the
  // number of calls.
  void Ouvre(int tableau, int position) override { ouvertures.emplace_back(tableau, position); }
  std::vector<std::pair<int, int>> ouvertures;
};

class MenuSoloTest : public MenuFixture {
 protected:
  // Opens the solo entry at that highest level; what the board was told.
  std::vector<std::pair<int, int>> Solo(int niveau) {
    store().SetInt("niveau", niveau);
    Ouvre();
    // The stand-in takes the real board's place.
    if (auto* vrai = menu().Menus[1]->GetComponent<game::TableauNiveaux>())
      eng().DestroyImmediate(dynamic_cast<engine::Component&>(*vrai));
    // The real board was destroyed at once, not at the end of the frame, so this is the only
    // TableauNiveaux on page 1 when the click is handled.
    FauxTableau& tableau = menu().Menus[1]->AddComponent<FauxTableau>();
    menu().Boutons("menu0", 1);
    te.Step();
    // Returned by value, because the recorder goes away with its scene at the next Ouvre.
    return tableau.ouvertures;
  }
};

TEST_F(MenuSoloTest, TheBoardOpensOnTheHighestLevelsBoardAndPosition) {
  // Boards hold five levels each up to 25: level 7 is on board 1 with an offset of 5, so position
  // 2. From 26 on the board stays at 5 and the offset at 25, so level 50 has position 25.
  const struct {
    int niveau, tableau, position;
  } kCas[] = {{1, 0, 1},  {5, 0, 5},  {6, 1, 1},  {7, 1, 2},  {10, 1, 5},
              {11, 2, 1}, {25, 4, 5}, {26, 5, 1}, {30, 5, 5}, {50, 5, 25}};
  for (const auto& c : kCas) {
    SCOPED_TRACE(c.niveau);
    EXPECT_EQ(MenuPrincipal::DecalageTableau(c.niveau), 5 * c.tableau);
    EXPECT_EQ(c.niveau - MenuPrincipal::DecalageTableau(c.niveau), c.position);
  }
  // Past level 50 the board selects the highest level itself.
  const struct { int niveau, tableau, position; } kOuvertures[] = {{7, 1, 2}, {25, 4, 5}, {30, 5, 5}, {60, 5, 60}};
  for (const auto& c : kOuvertures) {
    SCOPED_TRACE(c.niveau);
    // Exactly one opening is expected. Level 60 is passed whole, not as 60 - 25 = 35.
    EXPECT_EQ(Solo(c.niveau), (std::vector<std::pair<int, int>>{{c.tableau, c.position}}));
    EXPECT_EQ(PageActive(), 1);
  }
}

TEST_F(MenuSoloTest, WithoutALevelTheTutorialOfferOpensInstead) {
  // Level 0 means no career yet: the board must not be opened at all, and page 9 is shown instead.
  EXPECT_TRUE(Solo(0).empty());
  EXPECT_EQ(PageActive(), 9);
}

TEST_F(MenuSoloTest, TheTutorialOfferAnsweredNoStartsTheCareerAtLevelOne) {
  Ouvre();
  menu().Boutons("menu9(Clone)", 1);
  te.Step();
  // Level 1 must reach both the running state and the store, and the board's page follows without
  // another click.
  EXPECT_EQ(Progression::Niveau, 1);
  EXPECT_EQ(store().GetInt("niveau"), 1);
  EXPECT_EQ(store().GetInt("level"), 1);
  EXPECT_EQ(PageActive(), 1);
}

TEST_F(MenuSoloTest, TheTutorialOfferAnsweredYesLeavesForTheTutorialWithTheLevelUntouched) {
  Ouvre();
  menu().Boutons("menu9(Clone)", 2);
  EXPECT_EQ(SceneArrivee(), MenuPrincipal::kTuto);
  EXPECT_EQ(store().GetInt("niveau"), 0);
  // HasKey tells a key that was never written from one written with a zero, which GetInt could
  // not.
  EXPECT_FALSE(store().HasKey("level"));
}

TEST_F(MenuSoloTest, BackFromTheSettingsEmptiesThemAndTheNextVisitBuildsThemAnew) {
  Ouvre();
  menu().AfficheMenu(5);
  te.Step();
  engine::SceneObject& reglages = *menu().Menus[5];
  ASSERT_GT(reglages.transform().childCount(), 0);
  menu().Boutons("menu5(Clone)", 1);
  te.Step();
  EXPECT_EQ(PageActive(), 0);
  // Leaving page 5 removes its contents, so the next visit cannot show old settings.
  EXPECT_EQ(reglages.transform().childCount(), 0);
  menu().AfficheMenu(5);
  // No step in between: AfficheMenu builds the page before it returns.
  EXPECT_GT(reglages.transform().childCount(), 0);
}

TEST_F(MenuSoloTest, LeavingForAnotherSceneLeavesNoEntryToTap) {
  // Three of the carousel entries that leave the menu, for scenes 9, 6 and 4 in the table above.
  for (int entree : {0, 2, 5}) {
    SCOPED_TRACE(entree);
    Ouvre();
    menu().Boutons("menu0", entree);
    te.Step(2);
    // While the change is under way no carousel button may react, or a second tap could ask for
    // another scene.
    for (const auto& b : carrousel()->Boutons) EXPECT_FALSE(b->GetComponent<engine::Button>()->interactable());
    // Lets the change finish, so that it does not land in the menu opened by the next pass.
    SceneArrivee();
  }
}

}  // namespace
}  // namespace game_test

namespace game_test {
namespace {

// The editor's entry asks the camera source, and still leaves for the editor either way.
TEST_F(MenuFixture, TheCameraIsGrantedWhenASourceIsAvailable) {
  testing_support::TempDir pictures;
  ASSERT_TRUE(testing_support::WritePng(pictures.path() / "p.png", testing_support::Quarters(8, 8)));
  // The source must be in place before the click, which is when the camera is asked for.
  eng().AddSystem<engine::CameraSystem>(std::make_unique<engine::PicturesSource>(pictures.path()));
  Ouvre();
  menu().Boutons("menu0", 5);
  // The same scene as in the table's row without a camera; only the logged message differs.
  EXPECT_EQ(SceneArrivee(), MenuPrincipal::kEditeur);
  EXPECT_TRUE(log.Contains("=================> Permission camera OK"));
  EXPECT_FALSE(log.Contains("Demande permission camera"));
}

}  // namespace
}  // namespace game_test
