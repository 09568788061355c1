// The nickname and language page: which entries are taken, how a refusal
// shows and blocks OK for 2 s, and a change of language.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/engine.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "menu/drop_menu.h"
#include "menu/ui_menu7.h"
#include "menu_fixture.h"
#include "play/widgets.h"
#include "profile/traductions.h"

namespace game_test {
namespace {

using game::UiMenu7;

// Opens the menu on page 7 and reaches its widgets by slot number. Editing is played in two parts,
// as the page sees it: SetText() fills the field, then SetName() stands for the end of editing.
class UiMenu7Test : public MenuFixture {
 protected:
  explicit UiMenu7Test(int w = 1280, int h = 720) : MenuFixture(w, h) {}
  // Each call opens the menu, so a test calls this once and keeps the reference.
  UiMenu7& Page() {
    Ouvre("");
    EXPECT_EQ(PageActive(), 7);
    return *menu().Menus[7]->GetComponent<UiMenu7>();
  }
  // The component is dereferenced unchecked: T must be one that the slot's object really carries.
  template <class T>
  static T& De(UiMenu7& p, int slot) {
    return *p.Uis[static_cast<std::size_t>(slot)]->GetComponent<T>();
  }
  static engine::InputField& Champ(UiMenu7& p) { return De<engine::InputField>(p, UiMenu7::kChamp); }
  static engine::Text& Indication(UiMenu7& p) { return De<engine::Text>(p, UiMenu7::kIndication); }
};

struct Cas {
  const char* nom;
  std::string texte;
  // Otherwise the number of the text that explains the refusal: 52 for a blank entry, 53 for one
  // that is too long.
  int refus;  // 0: taken as typed
};

// Length is counted in UTF-16 units, not bytes: an accented letter counts one although it takes
// two bytes in UTF-8, and a character outside the basic plane counts two. Spaces alone are refused
// as blank at any length, even within the limit.
TEST_F(UiMenu7Test, ANicknameIsTakenAsTypedUpTo15UnitsAndABlankOrLongerOneIsRefused) {
  const Cas cas[] = {
      {"15 with a trailing space", "Marius Fanny B ", 0},
      {"accents count one", "ééééééééééééééé", 0},
      {"outside the basic plane counts two: 13 + 2", "Marius Fanny\xF0\x9F\x8E\xB1", 0},
      {"16", "Marius Fanny Bou", 53},
      {"14 + 2 outside the basic plane", "Marius Fanny B\xF0\x9F\x8E\xB1", 53},
      {"empty", "", 52},
      {"one space", " ", 52},
      {"12 spaces", std::string(12, ' '), 52},
      {"15 spaces", std::string(15, ' '), 52},
  };
  UiMenu7& p = Page();
  const std::string retour = game::Traductions::Texte(13);
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    // The name taken by an earlier case, which a refusal must leave in the store.
    const std::string avant = store().GetString("PlayerName");
    log.Clear();
    Champ(p).SetText(c.texte);
    p.SetName();
    if (c.refus == 0) {
      EXPECT_TRUE(p.Valide);
      EXPECT_EQ(store().GetString("PlayerName"), c.texte);
      EXPECT_TRUE(log.Contains("nom ok"));
      continue;
    }
    EXPECT_FALSE(p.Valide);
    EXPECT_EQ(store().GetString("PlayerName"), avant);
    // The refusal is decided in SetName(), but its message is looked for a frame later.
    te.Step();
    EXPECT_TRUE(p.Clignotte);
    EXPECT_EQ(Indication(p).text(), game::Traductions::Texte(c.refus));
    EXPECT_GT(Indication(p).color().r, 0.9f);
    EXPECT_LT(Indication(p).color().g, 0.3f) << "red";
    EXPECT_EQ(Champ(p).text(), "");
    // Pressed while the message shows. A single "regle pb " line proves that this press did not
    // start a second refusal, which would also prolong the message.
    p.Clic(1);
    te.RunSeconds(1.5);
    EXPECT_EQ(PageActive(), 7);
    EXPECT_FALSE(log.Contains("Clic : ")) << "OK is ignored while the message shows";
    EXPECT_EQ(log.Count("regle pb "), 1);
    // With the 1.5 s above this makes 2.1 s, just past the 2 s block, so the usual hint must be
    // back in white.
    te.RunSeconds(0.6);
    EXPECT_FALSE(p.Clignotte);
    EXPECT_EQ(Indication(p).text(), retour);
    EXPECT_EQ(Indication(p).color(), (engine::Color{1, 1, 1, 1}));
  }
}

TEST_F(UiMenu7Test, OkLeavesOnlyAfterANicknameWasTakenWhenEditingEnded) {
  UiMenu7& p = Page();
  // OK checks the field by itself: nothing was typed, so it refuses as SetName() would.
  p.Clic(1);
  te.Step();
  EXPECT_TRUE(p.Clignotte);
  EXPECT_EQ(Indication(p).text(), game::Traductions::Texte(52));
  // Waits out the block, or the next OK would be ignored for that reason and prove nothing.
  te.RunSeconds(2.1);
  Champ(p).SetText("Fanny");
  p.Clic(1);
  te.Step();
  EXPECT_FALSE(p.Clignotte) << "a valid text is not refused, only not taken yet";
  EXPECT_EQ(PageActive(), 7);
  EXPECT_FALSE(store().HasKey("PlayerName"));
  // Only this call stores the name and lets the following OK leave for page 0.
  p.SetName();
  p.Clic(1);
  te.Step();
  EXPECT_EQ(PageActive(), 0);
  EXPECT_EQ(store().GetString("PlayerName"), "Fanny");
}

TEST_F(UiMenu7Test, OnlyAnotherLanguageIsStoredAndRewritesThePage) {
  UiMenu7& p = Page();
  auto& langues = De<engine::Dropdown>(p, UiMenu7::kLangues);
  EXPECT_EQ(langues.value(), 0);
  // Language 0 is already in force, so the call is logged but no key is created.
  p.ClicSetReglages();
  EXPECT_TRUE(log.Contains("Regle textes 0"));
  EXPECT_FALSE(store().HasKey("lang")) << "the language in force";
  // Changing the value is enough: the store and the texts follow without a frame.
  langues.SetValue(1);
  EXPECT_EQ(store().GetInt("lang"), 1);
  EXPECT_EQ(De<engine::Text>(p, UiMenu7::kTitre).text(), "Welcome");
  EXPECT_EQ(Indication(p).text(), "Your surname");
  EXPECT_EQ(De<engine::Text>(p, UiMenu7::kLibelleOk).text(), "Ok");
}

TEST_F(UiMenu7Test, TheOpenListHidesTheFieldAndOkUntilItIsGoneByAChoiceOrATouchOutside) {
  UiMenu7& p = Page();
  auto& langues = De<engine::Dropdown>(p, UiMenu7::kLangues);
  auto& drop = *p.Uis[UiMenu7::kLangues]->GetComponent<game::DropMenu>();
  // True only if both are shown. The hidden state is therefore checked on each object below, since
  // a false here could mean that just one is hidden.
  auto montres = [&] { return p.Uis[UiMenu7::kChamp]->activeSelf() && p.Uis[UiMenu7::kOk]->activeSelf(); };
  // Opened() comes without Show(), so no list exists and nothing may be hidden.
  drop.Opened();
  te.Step();
  EXPECT_TRUE(montres()) << "a press that opened nothing";
  for (const bool choix : {true, false}) {
    SCOPED_TRACE(choix ? "a choice" : "a touch outside");
    langues.Show();
    drop.Opened();
    te.Step();
    EXPECT_FALSE(p.Uis[UiMenu7::kChamp]->activeSelf());
    EXPECT_FALSE(p.Uis[UiMenu7::kOk]->activeSelf());
    EXPECT_TRUE(p.Uis[UiMenu7::kLangues]->activeSelf());
    if (choix) {
      langues.SetValue(1);
    }
    langues.Hide();
    // Both ways of closing end in Hide(), and the field and OK return only some frames later.
    te.Step(3);
    EXPECT_TRUE(montres());
  }
}

// The screen size goes through the constructor, so each size needs its own fixture.
class DropMenuPortraitTest : public UiMenu7Test {
 protected:
  DropMenuPortraitTest() : UiMenu7Test(1080, 1920) {}
};

TEST_F(DropMenuPortraitTest, TheCaptionAndListAreSizedToTheScreen) {
  UiMenu7& p = Page();
  te.Step();
  auto& langues = De<engine::Dropdown>(p, UiMenu7::kLangues);
  EXPECT_EQ(langues.captionText()->fontSize(), 48);
  EXPECT_FLOAT_EQ(langues.listTemplate()->sizeDelta().y, 576);
}

class DropMenuTelephoneTest : public UiMenu7Test {
 protected:
  DropMenuTelephoneTest() : UiMenu7Test(720, 1280) {}
};

TEST_F(DropMenuTelephoneTest, TheCaptionEndsBeforeTheArrow) {
  UiMenu7& p = Page();
  te.Step();
  auto& langues = De<engine::Dropdown>(p, UiMenu7::kLangues);
  const engine::Rect libelle = langues.captionText()->rectTransform().worldRect();
  const engine::Rect fleche = engine::RectTransform::Of(*game::Enfant(p.Uis[UiMenu7::kLangues], 1)).worldRect();
  // The caption's right edge must stay left of the arrow, the dropdown's child 1.
  EXPECT_LT(libelle.x + libelle.width, fleche.x);
}

}  // namespace
}  // namespace game_test
