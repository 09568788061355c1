// The match options and the room filter on the lobby scene: the format and
// decor arrows, the gravel sliders, the match name, the filter panel and a
// damaged stored filter.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_image.h"
#include "lobby/code_filtre.h"
#include "lobby/lobby_fixture.h"
#include "play/widgets.h"
#include "profile/fader.h"

namespace game_test {
namespace {

using game::Mui;
using game::Placement;
using game::Progression;
using A = Mui::Affiche;

// The range runs from 0, or from -1 when a preview exists, up to DecorMax for the level. At level
// 7 that top is 1, so with a preview the right arrow goes -1, 0, 1 and back to -1.
TEST(DecorSuivant, CyclesWithinTheLevelsRangeAndThePreview) {
  struct Cas {
    int niveau;
    bool apercu;
    int depuis;
    bool plus;
    int vers;
  };
  // Level 0 offers decor 0 alone, so without a preview both arrows stay on it, while a preview
  // gives the right arrow -1 to go to.
  const Cas cas[] = {
      {7, true, -1, true, 0},  {7, true, 0, true, 1},    {7, true, 1, true, -1},  {7, true, 1, false, 0},
      {7, true, 0, false, -1}, {7, true, -1, false, 1},  {7, false, 0, true, 1},  {7, false, 1, true, 0},
      {7, false, 0, false, 1}, {0, false, 0, true, 0},   {0, false, 0, false, 0}, {0, true, 0, true, -1},
      {25, false, 4, true, 0}, {25, false, 0, false, 4}, {25, true, 3, true, 4},
      // A stored decor outside the offered range enters it at the end it wraps to.
      {7, false, 4, false, 1}, {7, false, 4, true, 0},   {7, false, -1, true, 0}, {7, false, -1, false, 1},
      {7, true, -7, true, -1}, {7, true, 9, false, 1},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(Mui::DecorSuivant(c.depuis, c.plus, c.niveau, c.apercu), c.vers)
        << "level " << c.niveau << (c.apercu ? " with" : " without") << " preview, from " << c.depuis
        << (c.plus ? " right" : " left");
  // Both edges of the level bands are checked: 5 still gives 0 and 6 gives 1, 10 still gives 1 and
  // 11 gives 2. Naming std::pair in the first element gives the list its type, which the bare
  // braces then convert to.
  for (const auto& [niveau, haut] : {std::pair{0, 0}, {5, 0}, {6, 1}, {10, 1}, {11, 2}, {15, 2}, {16, 3}, {20, 3}, {21, 4}})
    EXPECT_EQ(Mui::DecorMax(niveau), haut) << niveau;
}

class OptionsTest : public LobbyFixture {
 protected:
  void SetUp() override { Ouvre(1280, 720); }
  // These are statics that outlive the scene, so a mode, an offline flag or a preview left set
  // would carry over into the next test.
  void TearDown() override {
    Placement::Reset();
    Progression::Mode = 0;
    game::Fader::ApercuCarre.reset();
  }

  // Controls of the offline panel are reached by child position, so reordering its children breaks
  // these tests: 4 and 5 are the decor and mode pictures, 6 to 8 the gravel slider, background and
  // picture, 9 and 10 the mode arrows.
  engine::SceneObject* HL(int k) { return game::Enfant(ui().CreerHorsLigne, k); }
  // Invokes the click event directly, so where the button lies on the screen plays no part.
  void Clique(engine::SceneObject* o) { o->GetComponent<engine::Button>()->onClick().Invoke(); }
  // Returns the bare address: the tests compare which texture is shown, not its pixels.
  const engine::Texture* Decor(engine::SceneObject* o) { return o->GetComponent<engine::RawImage>()->texture().get(); }
  std::shared_ptr<const engine::Sprite> Sprite(engine::SceneObject* o) {
    return o->GetComponent<engine::UiImage>()->sprite();
  }
  engine::Slider& Curseur(engine::SceneObject* o) { return *o->GetComponent<engine::Slider>(); }
  // In the filter panel, children 2 and 4 are the sliders, with their labels at 1 and 3, and 9 to
  // 12 are the check boxes. Boxes 9, 10 and 12 drive the third, fourth and sixth fields of the
  // filter code.
  engine::SceneObject* Filtre(int k) { return game::Enfant(ui().Filtrage, k); }
  engine::InputField& Nom() { return *ui().InputNom->GetComponent<engine::InputField>(); }
  // regex_match must cover the whole string, so "Partie 0042" passes while "Partie 42" or any
  // trailing text fails.
  static bool NomGenere(const std::string& nom) { return std::regex_match(nom, std::regex("Partie [0-9]{4}")); }
};

TEST_F(OptionsTest, TheModeArrowsOfBothPanelsWrapAndRefreshBothDisplays) {
  // Mode 3 is the last one, so a single press to the right must wrap to 0, and one to the left
  // from there must come back to 3.
  Progression::SetMode(3);
  Dessine(A::Creer);
  Clique(ui().flmode_droite.get());
  EXPECT_EQ(Progression::Mode, 0);
  EXPECT_EQ(store().GetInt("Mode"), 0);
  Clique(HL(9));  // the offline panel's left arrow
  EXPECT_EQ(Progression::Mode, 3);
  for (engine::SceneObject* o : {ui().TextMode.get(), HL(13)}) EXPECT_EQ(Texte(o), "Triplette");
  for (engine::SceneObject* o : {ui().ImageMode.get(), HL(5)}) EXPECT_EQ(Sprite(o), ui().modes[3]);
  // One step left and two right, mixing the panels: 3 to 2, back to 3, then round to 0. Both
  // panels therefore act on the same Progression::Mode.
  Clique(ui().flmode_Gauche.get());
  Clique(HL(10));
  Clique(HL(10));
  EXPECT_EQ(Progression::Mode, 0);
  EXPECT_EQ(Texte(ui().TextMode.get()), "Duel");
  // The titles cover modes 0 to 3; an index on either side gives an empty string.
  EXPECT_EQ(Mui::TitreMode(4), "");
  EXPECT_EQ(Mui::TitreMode(-1), "");
}

TEST_F(OptionsTest, TheDecorArrowsShowEachDecorAndTheCustomPreviewInBothPanels) {
  // Level 7 offers decors 0 and 1, and the preview adds -1, so two presses to the right from 0
  // reach the preview.
  Progression::Niveau = 7;
  game::Fader::ApercuCarre = engine::Image(8, 8);
  Progression::SetDecor(0);
  Dessine(A::Creer);
  auto montre = [&](const engine::Texture* t) {
    for (engine::SceneObject* o : {ui().ImageDecor.get(), HL(4)}) EXPECT_EQ(Decor(o), t);
  };
  Clique(ui().fldecor_droite.get());
  EXPECT_EQ(Progression::Decor, 1);
  montre(ui().decors[1].get());
  Clique(HL(11));  // the offline panel's right arrow
  EXPECT_EQ(Progression::Decor, -1);
  EXPECT_EQ(store().GetInt("decorSolo"), -1);
  // The preview is not in ui().decors, so there is no known address to compare with. Its width of
  // 8 identifies it first, then its address serves to check that both panels show the same
  // texture.
  const engine::Texture* apercu = Decor(ui().ImageDecor.get());
  ASSERT_NE(apercu, nullptr);
  EXPECT_EQ(apercu->width(), 8);
  montre(apercu);
  Clique(ui().fldecor_gauche.get());
  EXPECT_EQ(Progression::Decor, 1);
  montre(ui().decors[1].get());
}

TEST_F(OptionsTest, AtStartAStoredDecorAboveTheRangeShowsTheTopOneAndStaysStored) {
  struct Cas {
    int stocke, niveau;
    bool apercu;
    int montre;  // -1 the preview
  };
  // Level 7 tops out at decor 1, so a stored 4 is shown as 1. A stored -1 without a preview is
  // raised to 0, and 3 at level 30 is in range and shown as it is.
  for (const Cas& c : {Cas{4, 7, false, 1}, Cas{1, 7, false, 1}, Cas{-1, 7, true, -1}, Cas{-1, 7, false, 0},
                       Cas{3, 30, false, 3}}) {
    SCOPED_TRACE(c.stocke);
    // Set or cleared on each pass and before Charge: the preview is static, and one left from the
    // third case would make the fourth show it instead of decor 0.
    if (c.apercu) game::Fader::ApercuCarre = engine::Image(8, 8);
    else game::Fader::ApercuCarre.reset();
    store().SetInt("decorSolo", c.stocke);
    store().SetInt("niveau", c.niveau);
    Charge();
    // Only the picture is clamped; the value in Progression keeps what was stored, even out of
    // range.
    EXPECT_EQ(Progression::Decor, c.stocke);
    const engine::Texture* t = Decor(ui().ImageDecor.get());
    if (c.montre >= 0) EXPECT_EQ(t, ui().decors[static_cast<std::size_t>(c.montre)].get());
    else EXPECT_EQ(t->width(), 8);
    EXPECT_TRUE(log.Contains("SetDecorFirst " + std::to_string(c.stocke) + " indexMax: "));
  }
}

TEST_F(OptionsTest, TheGravelSliderShowsItsPictureAndHidesItAtZero) {
  for (const bool horsLigne : {false, true}) {
    SCOPED_TRACE(horsLigne ? "offline" : "online");
    Placement::ModeHorsLigne = horsLigne;
    Dessine(horsLigne ? A::CreerHorsLigne : A::Creer);
    engine::SceneObject* curseur = horsLigne ? HL(6) : ui().SliderGrav.get();
    engine::SceneObject* image = horsLigne ? HL(8) : ui().ImageGrav.get();
    engine::SceneObject* fond = horsLigne ? HL(7) : ui().FondGrav.get();
    // SetValue notifies the slider's listeners, and that is what updates Progression, the store
    // and the picture.
    Curseur(curseur).SetValue(2);
    EXPECT_EQ(Progression::Grav, 2);
    EXPECT_EQ(store().GetInt("Grav"), 2);
    EXPECT_EQ(Sprite(image), ui().gravs[2]);
    // Shown means that the parents are active too, hence activeInHierarchy. The checks after zero
    // use activeSelf, since a hidden parent would make activeInHierarchy false without the picture
    // itself being switched off.
    EXPECT_TRUE(image->activeInHierarchy());
    EXPECT_TRUE(fond->activeInHierarchy());
    Curseur(curseur).SetValue(0);
    EXPECT_EQ(Progression::Grav, 0);
    EXPECT_FALSE(image->activeSelf());
    EXPECT_FALSE(fond->activeSelf());
  }
  // Values index the list directly and 0 counts as one, hence the maximum plus one.
  EXPECT_EQ(ui().gravs.size(), static_cast<std::size_t>(Curseur(ui().SliderGrav.get()).maxValue()) + 1)
      << "a picture per gravel value the slider allows";
}

TEST_F(OptionsTest, AnInvalidMatchNameIsReplacedByAGeneratedOneAndStored) {
  // Thai counted in code points: 12 are a name, 13 are not.
  for (const std::string nom : {"ABCDEFGHIJKLM", "         ", "a|b", "", "ทดสอบชื่อผู้เ"}) {
    SCOPED_TRACE(nom);
    // SetText only fills the field; RetourInputNom is the step that checks the name, replaces it
    // if needed and stores it.
    Nom().SetText(nom);
    ui().RetourInputNom();
    EXPECT_TRUE(NomGenere(Nom().text())) << Nom().text();
    EXPECT_EQ(Progression::NomPartie, Nom().text());
    EXPECT_EQ(store().GetString("NomPartie"), Nom().text());
  }
  // The Thai name has 12 code points but 36 bytes in UTF-8, so a limit counted in bytes would
  // wrongly replace it.
  for (const std::string nom : {"Z", "ABCDEFGHIJKL", "ทดสอบชื่อผู้"}) {
    SCOPED_TRACE(nom);
    Nom().SetText(nom);
    ui().RetourInputNom();
    EXPECT_EQ(Nom().text(), nom);
    EXPECT_EQ(store().GetString("NomPartie"), nom);
  }
  Nom().SetText("Z");
  ui().RetourInputNom();
  Charge();
  EXPECT_EQ(Nom().text(), "Z") << "shown again at the next visit";
}

// The generated name is only displayed: Progression stays empty until the entry is confirmed
// through RetourInputNom. A missing key and an empty stored value both count as not stored.
TEST_F(OptionsTest, WithoutAStoredNameTheEntryShowsAGeneratedOneThatIsNotStored) {
  EXPECT_TRUE(NomGenere(Nom().text())) << Nom().text();
  EXPECT_EQ(Progression::NomPartie, "");
  EXPECT_FALSE(store().HasKey("NomPartie") && !store().GetString("NomPartie").empty());
}

TEST_F(OptionsTest, TheDefaultFilterOpensOpenAndASliderMoveIsStoredAndShownAgain) {
  Progression::Niveau = 9;
  // Negative points must not pull the second slider's maximum below 0, which leaves it the range
  // -1 to 0.
  Progression::NiveauMj = -3;
  Dessine(A::Filtrage);
  EXPECT_EQ(Texte(Filtre(0)), game::Traductions::Texte(60));
  EXPECT_EQ(Texte(Filtre(1)), game::Traductions::Texte(61) + "-1");
  EXPECT_EQ(Texte(Filtre(3)), game::Traductions::Texte(62) + "-1");
  EXPECT_EQ(Curseur(Filtre(2)).value(), -1);
  EXPECT_EQ(Curseur(Filtre(4)).value(), -1);
  EXPECT_EQ(Curseur(Filtre(2)).maxValue(), 9);
  EXPECT_EQ(Curseur(Filtre(4)).minValue(), -1);
  EXPECT_EQ(Curseur(Filtre(4)).maxValue(), 0) << "no multiplayer points";
  for (int k = 9; k <= 12; ++k) EXPECT_EQ(Sprite(Filtre(k)), ui().CheckOn) << k;
  EXPECT_EQ(Progression::codeFiltre, "-1|-1|1|1|1|1") << "opening stores nothing";
  Curseur(Filtre(2)).SetValue(5);
  EXPECT_EQ(Progression::codeFiltre, "5|-1|1|1|1|1");
  EXPECT_EQ(store().GetString("Filtre"), "5|-1|1|1|1|1");
  EXPECT_EQ(Texte(Filtre(1)), game::Traductions::Texte(61) + "5");
  // Zero is a setting distinct from the default -1, so it must survive the reload as 0 and not be
  // taken for an unset value.
  Curseur(Filtre(2)).SetValue(0);
  Dessine(A::Join);
  // Moves the handle without running the listeners, so the stored 0 is untouched and the value
  // read at the end cannot come from the old handle position.
  Curseur(Filtre(2)).SetValueWithoutNotify(-1);
  Charge();
  Progression::Niveau = 9;
  Dessine(A::Filtrage);
  EXPECT_EQ(Curseur(Filtre(2)).value(), 0);
  EXPECT_EQ(Texte(Filtre(1)), game::Traductions::Texte(61) + "0");
}

TEST_F(OptionsTest, TheCheckBoxesToggleTheirFormatsFlag) {
  Dessine(A::Filtrage);
  Clique(Filtre(10));  // Duel X6
  EXPECT_EQ(Progression::codeFiltre, "-1|-1|1|0|1|1");
  EXPECT_EQ(Sprite(Filtre(10)), ui().CheckOff);
  // Box 12 clears the last flag, then a second press on box 10 restores its own, which shows that
  // each press rewrites one field and keeps the others.
  Clique(Filtre(12));
  Clique(Filtre(10));
  EXPECT_EQ(Progression::codeFiltre, "-1|-1|1|1|1|0");
  EXPECT_EQ(Sprite(Filtre(10)), ui().CheckOn);
  EXPECT_EQ(Sprite(Filtre(12)), ui().CheckOff);
  // A flag that is neither 0 nor 1 is left alone, and so is its box.
  Progression::SetCodeFiltre("-1|-1|7|1|1|1");
  Dessine(A::Filtrage);
  // Holding the shared pointer keeps the sprite alive, so the later comparison cannot match a new
  // sprite at a reused address.
  const auto avant = Sprite(Filtre(9));
  Clique(Filtre(9));
  EXPECT_EQ(Progression::codeFiltre, "-1|-1|7|1|1|1");
  EXPECT_EQ(Sprite(Filtre(9)), avant);
}

TEST_F(OptionsTest, ADamagedStoredFilterIsResetWithAWarning) {
  // A readable code has exactly six numeric fields separated by "|". The cases are five fields, an
  // empty string, a letter in place of a number, and seven fields.
  for (const char* abime : {"-1|-1|1|1|1", "", "n|-1|1|1|1|1", "-1|-1|1|1|1|1|1"}) {
    SCOPED_TRACE(abime);
    store().SetString("Filtre", abime);
    Charge();
    EXPECT_EQ(Progression::codeFiltre, game::CodeFiltre::kDefaut);
    EXPECT_EQ(store().GetString("Filtre"), game::CodeFiltre::kDefaut);
    EXPECT_TRUE(log.Contains("Code filtre illisible"));
    // Damaged while the scene runs: the panel and the boxes find it reset too.
    Progression::SetCodeFiltre(abime);
    Dessine(A::Filtrage);
    EXPECT_EQ(Progression::codeFiltre, game::CodeFiltre::kDefaut);
    EXPECT_EQ(Curseur(Filtre(2)).value(), -1);
    // Damaged again because drawing the panel has just repaired it. The click must reset the code
    // first and then toggle, so the third field goes from the default 1 to 0 and the rest are
    // defaults.
    Progression::SetCodeFiltre(abime);
    Clique(Filtre(9));
    EXPECT_EQ(Progression::codeFiltre, "-1|-1|0|1|1|1");
  }
}

}  // namespace
}  // namespace game_test
