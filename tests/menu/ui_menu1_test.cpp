// The solo level board: boards, locks, selection and the level to play,
// the correction of a selection above the highest level, stars, the expert
// board, and the gravel and decor choices it stores.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/engine.h"
#include "engine/core/image.h"
#include "engine/platform/png_file.h"
#include "engine/ui/button.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/ui_text_mesh.h"
#include "field/decor_manager.h"
#include "menu/ui_menu1.h"
#include "menu_fixture.h"
#include "play/widgets.h"
#include "profile/fader.h"
#include "profile/traductions.h"

namespace game_test {
namespace {

using game::Fader;
using game::Progression;
using game::UiMenu1;

// Tests set the stored profile, open the board, then read the result from the page's fields, its
// slots and the store. Buttons are addressed by position on the board, 1 to 5, not by level
// number.
class UiMenu1Test : public MenuFixture {
 protected:
  // The board opened by the carousel's solo entry, at that highest level.
  UiMenu1& Board(int niveau) {
    // The level must be stored before Ouvre for the menu to start from it. Board can be called
    // several times in one test; the loops take the returned reference again on each pass.
    store().SetInt("niveau", niveau);
    Ouvre();
    menu().Boutons("menu0", 1);
    te.Step(2);
    return page();
  }
  UiMenu1& page() { return *menu().Menus[1]->GetComponent<UiMenu1>(); }
  engine::SceneObject* Slot(int i) { return page().Uis[static_cast<std::size_t>(i)].get(); }
  // Relies on the five level buttons having consecutive slots: position 3 is kNiveau1 + 2.
  engine::SceneObject* Bouton(int p) { return Slot(UiMenu1::kNiveau1 + p - 1); }
  // The scale tells a button's state: above 1 for the selected level, 0.8 for a locked one.
  float Echelle(int p) { return Bouton(p)->transform().localScale().x; }
  bool Pressable(int i) { return Slot(i)->GetComponent<engine::Button>()->interactable(); }
  // The position enlarged, 0 when none is.
  int Agrandi() {
    // A result of 0 is a normal outcome: a selected level that is locked is not enlarged, as with
    // level 13 when the highest is 8.
    int n = 0;
    for (int p = 1; p <= 5; ++p)
      if (Echelle(p) > 1) n = p;
    return n;
  }
  std::string Numero(int p) { return game::Enfant(Bouton(p), UiMenu1::kNumero)->GetComponent<engine::UiTextMesh>()->text; }
  int Dorees(int p) {
    int n = 0;
    // A filled star is told by its red component. An unfilled one has 0.5, well below the 0.9
    // threshold.
    for (int k = 0; k < 3; ++k)
      if (game::Enfant(Bouton(p), UiMenu1::kEtoile1 + k)->GetComponent<engine::UiImage>()->color().r > 0.9f) ++n;
    return n;
  }
};

TEST_F(UiMenu1Test, LevelNumbersAre3DTextStandingInFrontOfTheirButtons) {
  Board(7);
  const std::vector<engine::UiLayer> layers = engine::UiSystem::Of(eng()).Layers();
  // Gives an object's rank in its layer's drawing list, or -1 if it is absent; a higher rank is
  // drawn later and so on top. Ranks can be compared only within one layer.
  auto place = [&](engine::SceneObject* o) {
    for (const engine::UiLayer& l : layers)
      for (std::size_t i = 0; i < l.items.size(); ++i)
        if (&l.items[i].graphic->object() == o) return static_cast<int>(i);
    return -1;
  };
  // With 7 as the highest level, the board shows 6 to 10: position 2 is level 7, open, and
  // position 4 is level 9, locked. One of each covers both opacities.
  for (int p : {2, 4}) {
    SCOPED_TRACE(p);
    engine::SceneObject* numero = game::Enfant(Bouton(p), UiMenu1::kNumero);
    auto& texte = *numero->GetComponent<engine::UiTextMesh>();
    // Font size 10 x int(0.06 x (1280 + 720) / 2), a tenth of a pixel each.
    EXPECT_FLOAT_EQ(texte.layout.lineHeight, 60);
    EXPECT_EQ(numero->transform().localPosition().z, -10);
    EXPECT_FLOAT_EQ(texte.color().a, p > 2 ? 150 / 255.0f : 1) << "locked numbers are dimmed";
    engine::Glyph g;
    // Each digit must exist in the font, since a missing glyph would leave a gap in the number.
    for (char c : texte.text) EXPECT_TRUE(texte.font->Find(static_cast<char32_t>(c), g)) << c;
    EXPECT_GT(place(numero), place(game::Enfant(Bouton(p), UiMenu1::kEtoile1 + 2))) << "drawn over the stars";
    EXPECT_GT(place(numero), place(game::Enfant(Bouton(p), UiMenu1::kBarreGrav))) << "and over the gravel bar";
  }
}

TEST_F(UiMenu1Test, TheBoardOfTheHighestLevelOpensWithItSelectedAndTheLevelsAboveLocked) {
  UiMenu1& b = Board(7);
  EXPECT_EQ(b.AfficheTableau, 1);
  EXPECT_EQ(b.LevelSelect, 7);
  EXPECT_EQ(Agrandi(), 2);
  for (int p = 1; p <= 5; ++p) {
    SCOPED_TRACE(p);
    EXPECT_EQ(Numero(p), std::to_string(5 + p));
    // Levels 6 and 7 can be pressed; 8 to 10 are above the highest level, so they are locked and
    // shrunk.
    EXPECT_EQ(Pressable(UiMenu1::kNiveau1 + p - 1), p <= 2);
    if (p > 2) {
      EXPECT_FLOAT_EQ(Echelle(p), 0.8f);
    }
  }
  EXPECT_EQ(store().GetInt("level"), 7);
  EXPECT_EQ(store().GetInt("lastLevel"), 7);
  EXPECT_TRUE(Pressable(UiMenu1::kJouer));
  EXPECT_TRUE(Slot(UiMenu1::kGauche)->activeSelf());
  EXPECT_TRUE(Slot(UiMenu1::kDroite)->activeSelf());
}

TEST_F(UiMenu1Test, AnArrowKeepsThePositionOnTheNextBoardWithoutRaisingTheLevelToPlay) {
  UiMenu1& b = Board(8);
  // Level 8 is position 3 on board 1, and position 3 on board 2 is level 13. It is above 8, so
  // lastLevel records the selection while the level to play remains 8 and the play button is
  // disabled.
  b.SwitchTableau(true);
  EXPECT_EQ(b.AfficheTableau, 2);
  EXPECT_EQ(b.LevelSelect, 13);
  EXPECT_EQ(Agrandi(), 0);  // level 13 is locked
  EXPECT_EQ(store().GetInt("level"), 8);
  EXPECT_EQ(store().GetInt("lastLevel"), 13);
  EXPECT_FALSE(Pressable(UiMenu1::kJouer));
  b.SwitchTableau(false);
  EXPECT_EQ(b.LevelSelect, 8);
  EXPECT_EQ(Agrandi(), 3);
  EXPECT_TRUE(Pressable(UiMenu1::kJouer));
}

TEST_F(UiMenu1Test, ASelectionAboveTheHighestLevelIsBroughtBackUnlessItIsTheBoardsFirst) {
  // Each case selects position 4 on board 0, then moves right to level 9. With 7 as the highest, 9
  // is brought back to 7, at position 2. With 6, the highest is the first level of the board, so 9
  // stays selected, no button is enlarged and the level to play is 6.
  const struct {
    int niveau, select, position, level;
  } kCas[] = {{7, 7, 2, 7}, {6, 9, 0, 6}};
  for (const auto& c : kCas) {
    SCOPED_TRACE(c.niveau);
    UiMenu1& b = Board(c.niveau);
    b.SwitchTableau(false);
    EXPECT_FALSE(Slot(UiMenu1::kGauche)->activeSelf());
    b.Select(4, true);
    EXPECT_EQ(store().GetInt("level"), 4);
    b.SwitchTableau(true);
    EXPECT_EQ(b.LevelSelect, c.select);
    EXPECT_EQ(Agrandi(), c.position);
    EXPECT_EQ(store().GetInt("level"), c.level);
    EXPECT_EQ(store().GetInt("lastLevel"), c.select);
  }
}

TEST_F(UiMenu1Test, StarsAreFilledFromTheLeftByTheCountOfWins) {
  // Results are stored under the level number, one character per star, and must be there before
  // the board is drawn. Levels 6, 7 and 8 are positions 1 to 3.
  store().SetString("6", "111");
  store().SetString("7", "101");
  store().SetString("8", "000");  // the highest level, not won yet
  Board(8);
  te.Step();
  EXPECT_EQ(Dorees(1), 3);
  EXPECT_EQ(Dorees(2), 2);
  EXPECT_EQ(Dorees(3), 0);
  // For "101" the unfilled star is the third, not the second: only the number of wins counts, not
  // their place in the code.
  EXPECT_EQ(game::Enfant(Bouton(2), UiMenu1::kEtoile1 + 2)->GetComponent<engine::UiImage>()->color().r, 0.5f);
}

TEST_F(UiMenu1Test, TheExpertBoardPlaysTheHighestLevelAndItsLeftArrowTheLastCareerBoard) {
  UiMenu1& b = Board(40);
  EXPECT_EQ(b.AfficheTableau, UiMenu1::kExpert);
  EXPECT_EQ(b.LevelSelect, 40);
  EXPECT_EQ(store().GetInt("level"), 40);
  EXPECT_FALSE(Slot(UiMenu1::kDroite)->activeSelf());
  EXPECT_FALSE(Bouton(1)->activeSelf());
  EXPECT_TRUE(Slot(UiMenu1::kSlider)->activeSelf());
  // The selection moves back by five, from 40 to 35, while board 4 shows levels 21 to 25. No
  // button matches, so none is enlarged, but 35 is not above 40 and can still be played.
  b.SwitchTableau(false);
  EXPECT_EQ(b.AfficheTableau, 4);
  EXPECT_EQ(b.LevelSelect, 35);
  EXPECT_EQ(Agrandi(), 0);
  EXPECT_EQ(store().GetInt("level"), 35);
  EXPECT_TRUE(Pressable(UiMenu1::kJouer));
}

TEST_F(UiMenu1Test, PastLevelFiftyTheBoardOpensOnTheHighestLevelFromTheCarouselAsFromItsStart) {
  UiMenu1& b = Board(60);
  EXPECT_EQ(b.LevelSelect, 60);
  EXPECT_EQ(store().GetInt("level"), 60);
  // The stored level is spoiled on purpose, so that finding 60 again shows StartFin set it and did
  // not merely leave it alone.
  store().SetInt("level", 1);
  b.StartFin();
  EXPECT_EQ(b.LevelSelect, 60);
  EXPECT_EQ(store().GetInt("level"), 60);
}

TEST_F(UiMenu1Test, AnEmptyOrDamagedProfileNeverStoresALevelBelowOne) {
  // Zero and a negative number both end up as a highest level of 0, which opens board 0 with 1 as
  // the level to play.
  for (int niveau : {0, -3}) {
    SCOPED_TRACE(niveau);
    store().SetInt("niveau", niveau);
    Ouvre();
    menu().AfficheMenu(1);
    te.Step(2);
    EXPECT_EQ(Progression::Niveau, 0);
    EXPECT_EQ(page().AfficheTableau, 0);
    EXPECT_EQ(store().GetInt("level"), 1);
    // Selecting the locked level 3 is remembered in lastLevel but does not change the level to
    // play.
    page().Select(3, false);
    EXPECT_EQ(store().GetInt("level"), 1);
    EXPECT_EQ(store().GetInt("lastLevel"), 3);
  }
  EXPECT_TRUE(log.Contains("of \"niveau\" is outside"));
}

TEST_F(UiMenu1Test, GravelOnFollowsTheSelectedLevelAndOffStaysOff) {
  // Any non-zero value means the gravel is on. Opening at level 13 replaces this 1 with 3, the
  // position of that level on its board.
  store().SetInt("Grav", 1);
  UiMenu1& b = Board(13);
  EXPECT_EQ(store().GetInt("Grav"), 3);
  EXPECT_TRUE(game::Enfant(Bouton(1), UiMenu1::kPoints)->activeSelf());
  b.SwitchTableau(false);
  // Position 5 on board 1 is level 10, hence gravel 5; further on, position 1 on board 2 is level
  // 11, hence gravel 1.
  b.Select(5, false);
  EXPECT_EQ(store().GetInt("Grav"), 5);
  b.SwitchTableau(true);
  b.Select(1, false);
  EXPECT_EQ(store().GetInt("Grav"), 1);
  b.ToggleGraviers();
  EXPECT_EQ(store().GetInt("Grav"), 0);
  EXPECT_FALSE(game::Enfant(Bouton(1), UiMenu1::kPoints)->activeSelf());
  // Once the gravel is off, choosing another level must not switch it back on: 0 is kept instead
  // of becoming 3.
  b.Select(3, false);
  EXPECT_EQ(store().GetInt("Grav"), 0);
}

TEST_F(UiMenu1Test, TheCheckBoxTurnsOnTheGravelOfTheSelectedLevelAndOffAgain) {
  store().SetInt("Grav", 0);
  UiMenu1& b = Board(7);
  auto check = [&] { return Slot(UiMenu1::kCheck)->GetComponent<engine::UiImage>()->sprite(); };
  EXPECT_EQ(check(), b.CheckOff);
  b.ToggleGraviers();
  EXPECT_EQ(store().GetInt("Grav"), 2);
  EXPECT_EQ(check(), b.CheckOn);
  // The bar is checked on position 3 while level 7, at position 2, is selected: the box acts on
  // the other buttons too, even on a locked one.
  EXPECT_TRUE(game::Enfant(Bouton(3), UiMenu1::kBarreGrav)->activeSelf());
  b.ToggleGraviers();
  EXPECT_EQ(store().GetInt("Grav"), 0);
  EXPECT_FALSE(game::Enfant(Bouton(3), UiMenu1::kBarreGrav)->activeSelf());
}

TEST_F(UiMenu1Test, GravelValuesOfLevels) {
  // The value is the position of the level on its board: 7 gives 2 and 13 gives 3. Multiples of
  // five give 5 instead of 0, zero included, and -1, whose remainder in C++ is negative, gives 1.
  const int kCas[][2] = {{0, 5}, {1, 1}, {5, 5}, {6, 1}, {7, 2}, {10, 5}, {13, 3}, {25, 5}, {26, 1}, {-1, 1}};
  for (const auto& c : kCas) EXPECT_EQ(UiMenu1::GravierDuNiveau(c[0]), c[1]) << c[0];
  EXPECT_EQ(UiMenu1::Etoiles("101"), 2);
  EXPECT_EQ(UiMenu1::Etoiles("1"), 1);  // a short code counts what it has
}

TEST_F(UiMenu1Test, TheExpertSliderSetsTheGravelAndItsPicture) {
  UiMenu1& b = Board(30);
  auto image = [&] { return Slot(UiMenu1::kImageGrav)->GetComponent<engine::UiImage>()->sprite(); };
  // Written to the field directly, because the slider is not the way to get a value like this;
  // Affiche then has to pick the picture without reading past the list.
  Progression::Grav = 9;  // out of range: its picture is the last
  b.Affiche();
  EXPECT_EQ(image(), b.points[5]);
  Slot(UiMenu1::kSlider)->GetComponent<engine::Slider>()->SetValue(2.0f);
  EXPECT_EQ(store().GetInt("Grav"), 2);
  EXPECT_EQ(image(), b.points[2]);
}

TEST_F(UiMenu1Test, BeyondTheCareerTheStoredDecorIsRestoredClampedAndTheButtonsChooseIt) {
  // Stored value, then expected value. The decors run from 0 to 4, so 7 becomes 4. The value -1
  // stands for a custom decor, and as none is found here it becomes 0.
  const int kCas[][2] = {{7, 4}, {-1, 0}, {2, 2}};
  for (const auto& c : kCas) {
    SCOPED_TRACE(c[0]);
    store().SetInt("decorSolo", c[0]);
    UiMenu1& b = Board(30);
    EXPECT_EQ(store().GetInt("decorSolo"), c[1]);
    EXPECT_FALSE(b.afficheCustom);
    EXPECT_EQ(Slot(UiMenu1::kImageExpert)->GetComponent<engine::RawImage>()->texture(),
              b.Fonds[static_cast<std::size_t>(c[1])]);
  }
  page().SelectDecor(3);
  EXPECT_EQ(store().GetInt("decorSolo"), 3);
  EXPECT_EQ(Slot(UiMenu1::kImageExpert)->GetComponent<engine::RawImage>()->texture(), page().Fonds[3]);
  EXPECT_TRUE(Slot(UiMenu1::kSelecteur)->activeSelf());
}

TEST_F(UiMenu1Test, BeforeTheExpertLevelsTheDecorButtonsAreLockedAndShowDecorZero) {
  store().SetInt("decorSolo", 3);
  UiMenu1& b = Board(20);
  // Level 20 opens board 3, so the first arrow leads to board 4 and the second to the expert
  // board.
  b.SwitchTableau(true);
  b.SwitchTableau(true);
  EXPECT_EQ(b.AfficheTableau, UiMenu1::kExpert);
  for (int d = 0; d < 5; ++d) EXPECT_FALSE(Pressable(UiMenu1::kDecor1 + d));
  EXPECT_FALSE(Slot(UiMenu1::kSelecteur)->activeSelf());
  EXPECT_EQ(Slot(UiMenu1::kImageExpert)->GetComponent<engine::RawImage>()->texture(), b.Fonds[0]);
  // Showing decor 0 is for display only: the player's stored choice of 3 must survive the visit.
  EXPECT_EQ(store().GetInt("decorSolo"), 3);
  EXPECT_FALSE(Pressable(UiMenu1::kJouer));
}


TEST_F(UiMenu1Test, AStoredCustomDecorIsShownAndTheButtonSwitchesToTheBoardsDecor) {
  // The preview is static and would outlive the test, so it is emptied here, to have it come from
  // the file written below, and again at the end for the tests that follow.
  Fader::ApercuCarre.reset();
  {
    // A custom decor has to exist on disk before the board opens, so a temporary manager saves the
    // default values as one.
    auto& dm = eng().CreateObject("SampleScene").AddComponent<game::DecorManager>();
    game::DecorManager::Nouveau = dm.Defauts();
    dm.SaveAll();
  }
  ASSERT_TRUE(engine::PngFile::Write(device.appData().DataFolder() / "apercu.png", engine::Image(16, 8)));
  store().SetInt("decorSolo", -1);
  UiMenu1& b = Board(12);
  te.Step(3);
  ASSERT_TRUE(b.TerrainTrouve);
  EXPECT_TRUE(b.afficheCustom);
  engine::SceneObject* custom = Slot(UiMenu1::kCustom);
  EXPECT_EQ(custom->name(), "Custom");
  EXPECT_GT(engine::RectTransform::Of(*custom).sizeDelta().x, 0);
  auto image = [&] { return Slot(UiMenu1::kImage)->GetComponent<engine::RawImage>()->texture(); };
  // The small picture shows the choice that is not active. Level 12 is on board 2, whose own decor
  // is Fonds[2]; a press swaps the two pictures, changes the label and stores 2 in place of -1.
  auto vignette = [&] { return game::Enfant(custom, 2)->GetComponent<engine::RawImage>()->texture(); };
  auto libelle = [&] { return game::Enfant(custom, 1)->GetComponent<engine::Text>()->text(); };
  EXPECT_EQ(image(), b.MatApercu);
  EXPECT_EQ(vignette(), b.Fonds[2]);
  EXPECT_EQ(libelle(), game::Traductions::Texte(99));
  EXPECT_EQ(store().GetInt("decorSolo"), -1);
  b.ToggleCustom();
  EXPECT_EQ(store().GetInt("decorSolo"), 2);
  EXPECT_EQ(image(), b.Fonds[2]);
  EXPECT_EQ(vignette(), b.MatApercu);
  EXPECT_EQ(libelle(), game::Traductions::Texte(98));
  Fader::ApercuCarre.reset();
}

TEST_F(UiMenu1Test, WithoutACustomDecorItsButtonHasNoSizeAndTheCareerBoardsStoreNoDecor) {
  store().SetInt("decorSolo", 3);
  UiMenu1& b = Board(12);
  EXPECT_FALSE(b.TerrainTrouve);
  // A width of zero is how the button is withdrawn when there is no custom decor to offer.
  EXPECT_EQ(engine::RectTransform::Of(*Slot(UiMenu1::kCustom)).sizeDelta().x, 0);
  b.SwitchTableau(false);
  // Selecting a level on a career board must leave the stored 3 alone, since that choice belongs
  // to the expert board.
  b.Select(2, true);
  EXPECT_EQ(store().GetInt("decorSolo"), 3);
  EXPECT_TRUE(log.Contains("+++++++ AUCUN terrain trouvé ! +++++++"));
}

}  // namespace
}  // namespace game_test
