// The help page, the two reading pages and the tutorial offer: where each
// button leads, what the reading pages read and how they open, the
// multiplayer help outside the menu, and the offer's two answers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_image.h"
#include "menu/ui_menu12.h"
#include "menu/ui_menu3.h"
#include "menu/ui_menu9.h"
#include "menu_fixture.h"
#include "play/widgets.h"
#include "profile/device_services.h"
#include "profile/traductions.h"

namespace game_test {
namespace {

using game::MenuPrincipal;
using game::PageLecture;
using game::Progression;
using game::Traductions;
using game::UiMenu3;
using game::UiMenu9;

// Fetches the T of the widget in a slot of the page. Both pointers are dereferenced unchecked, so
// the page must already be built and the slot must hold a widget with that component.
template <class T>
T& De(game::UiMenu& page, int slot) {
  return *page.Uis[static_cast<std::size_t>(slot)]->GetComponent<T>();
}
engine::RectTransform& Rect(game::UiMenu& page, int slot) {
  return engine::RectTransform::Of(*page.Uis[static_cast<std::size_t>(slot)]);
}

// Runs the button's click listeners directly, with no pointer input and no frame. A test whose
// effect needs frames steps the engine itself afterwards.
void Presse(game::UiMenu& page, int slot) { De<engine::Button>(page, slot).onClick().Invoke(); }

class PagesAideTest : public MenuFixture {
 protected:
  // Landscape by default; the portrait fixture passes the two sides swapped, which separates sizes
  // taken from the width from those taken from the height.
  explicit PagesAideTest(int w = 1280, int h = 720) : MenuFixture(w, h) {}

  // Shows page n through the navigation table and lets it build.
  game::UiMenu& Page(int n) {
    // The two frames let the page become active and fill its Uis before a slot is read. The check
    // is an EXPECT because a function that returns a reference cannot use ASSERT, so a wrong page
    // is reported and the test goes on.
    menu().AfficheMenu(n);
    te.Step(2);
    EXPECT_EQ(PageActive(), n);
    return *menu().Menus[static_cast<std::size_t>(n)]->GetComponent<game::UiMenu>();
  }
};

TEST_F(PagesAideTest, EachHelpButtonSendsItsValueToItsRow) {
  // The scene column chooses what is compared: when it is the menu, the page shown is checked;
  // otherwise the scene arrived at is, and the page column is not read. The 3 in the tutorial row
  // is thus just a filler.
  const struct {
    int k;
    int page;   // shown after it
    int scene;  // arrived at
    std::string log;
  } kCas[] = {
      {0, 3, MenuPrincipal::kTuto, "clic 1"},
      {1, 6, MenuPrincipal::kMenu, "clic 2"},
      {2, 12, MenuPrincipal::kMenu, "vers aide multi"},
      {3, 3, MenuPrincipal::kMenu, "web page: no display to open https://example.org/vie-privee"},
      {4, 0, MenuPrincipal::kMenu, "clic 5"},
  };
  // Stored before the menu opens, for the row of the privacy button. With no display the press
  // ends in a log line and the help page stays, hence page 3 in that row.
  store().SetString(MenuPrincipal::kCleConfidentialite, "https://example.org/vie-privee");
  for (const auto& c : kCas) {
    SCOPED_TRACE(c.k);
    // The menu is opened afresh for each row, since the previous press may have left for another
    // page or scene.
    Ouvre();
    menu().Boutons("menu0", 3);
    te.Step(2);
    auto& aide = *menu().Menus[3]->GetComponent<UiMenu3>();
    // Cleared after the page is reached, so that the lines looked for below can come only from
    // this press.
    log.Clear();
    Presse(aide, UiMenu3::Bouton(c.k));
    // The buttons count from 0 and the values they send from 1: button 3 logs val 4.
    EXPECT_TRUE(log.Contains("Clic : menu3(Clone) , val : " + std::to_string(c.k + 1)));
    EXPECT_TRUE(log.Contains(c.log)) << c.log;
    te.Step(2);
    if (c.scene == MenuPrincipal::kMenu) {
      EXPECT_EQ(PageActive(), c.page);
    } else {
      EXPECT_EQ(SceneArrivee(), c.scene);
    }
  }
}

TEST_F(PagesAideTest, AFailedPrivacyPageChangesNothing) {
  // An address that is not a web page. The press must refuse it, keep the page and leave the
  // stored value as it was.
  store().SetString(MenuPrincipal::kCleConfidentialite, "javascript:alert(1)");
  Ouvre();
  auto& aide = Page(3);
  log.Clear();
  Presse(aide, UiMenu3::Bouton(UiMenu3::kConfidentialite));
  // Twenty frames rather than two, so that a page or scene change arriving late would still be
  // caught.
  te.Step(20);
  EXPECT_TRUE(log.Contains("web page: refused address"));
  EXPECT_EQ(PageActive(), 3);
  EXPECT_EQ(eng().activeScene().number, MenuPrincipal::kMenu);
  EXPECT_EQ(store().GetString(MenuPrincipal::kCleConfidentialite), "javascript:alert(1)");
}

class PagesAidePortraitTest : public PagesAideTest {
 protected:
  PagesAidePortraitTest() : PagesAideTest(720, 1280) {}
};

TEST_F(PagesAidePortraitTest, TheHelpButtonsAreSizedByTheHeightAndTheirLabelsFit) {
  Ouvre();
  auto& aide = Page(3);
  const float W = 720, H = 1280;
  // Vertical offsets as shares of the height, one tenth apart from top to bottom. At 1280 high the
  // first button sits at 166.4 and the last at -345.6.
  const float hauteurs[] = {0.13f, 0.03f, -0.07f, -0.17f, -0.27f};
  const int textes[] = {34, 33, 1, 57, 32};
  for (int k = 0; k < UiMenu3::kBoutons; ++k) {
    SCOPED_TRACE(k);
    // Even the widths come from the height: 0.35 x 1280 = 448, where the same share of the width
    // would give 252.
    EXPECT_FLOAT_EQ(Rect(aide, UiMenu3::Racine(k)).sizeDelta().x, 0.35f * H);
    EXPECT_FLOAT_EQ(Rect(aide, UiMenu3::Racine(k)).sizeDelta().y, 0.09f * H);
    EXPECT_FLOAT_EQ(Rect(aide, UiMenu3::Racine(k)).anchoredPosition().y, hauteurs[k] * H);
    EXPECT_FLOAT_EQ(Rect(aide, UiMenu3::Bouton(k)).sizeDelta().x, 0.33f * H);
    EXPECT_FLOAT_EQ(Rect(aide, UiMenu3::Icone(k)).sizeDelta().x, 0.31f * H);
    const bool prive = k == UiMenu3::kConfidentialite;
    // The label's width mixes both sides of the screen: 0.5 x 720 - 0.02 x 1280 = 334.4. The
    // privacy label keeps that width but is taller, 56.32 against 42.24, and has wider line
    // spacing.
    EXPECT_FLOAT_EQ(Rect(aide, UiMenu3::Libelle(k)).sizeDelta().x, 0.5f * W - 0.02f * H);
    EXPECT_FLOAT_EQ(Rect(aide, UiMenu3::Libelle(k)).sizeDelta().y, (prive ? 0.044f : 0.033f) * H);
    auto& libelle = De<engine::Text>(aide, UiMenu3::Libelle(k));
    EXPECT_EQ(libelle.text(), Traductions::Texte(textes[k]));
    EXPECT_TRUE(libelle.bestFit());
    EXPECT_EQ(libelle.bestFitMaxSize(), 45);  // (720 + 1280) / 2 x 0.045
    EXPECT_FLOAT_EQ(libelle.lineSpacing(), prive ? 1.15f : 1.0f);
    EXPECT_NE(De<engine::UiImage>(aide, UiMenu3::Icone(k)).sprite(), nullptr);
  }
}

// The reading pages' text, joined as the pages join it.
std::string Joint(const std::vector<int>& sections, int simple) {
  // The text opens with a line break. Sections are then parted by a blank line, except after the
  // section numbered simple, which is followed by a single break: with simple at 9, sections 9 and
  // 10 stand on adjoining lines. Passing -1 matches no section, so each gap is a blank line.
  std::string s = "\n";
  for (std::size_t i = 0; i < sections.size(); ++i) {
    if (i > 0) s += sections[i - 1] == simple ? "\n" : "\n\n";
    s += Traductions::Texte(sections[i]);
  }
  return s;
}

// What a reading page should show. The height is a minimum in screen heights, not pixels, and the
// font size is read in one of two ways: as the best-fit maximum when ajuste is set, as the fixed
// size when it is not.
struct Lecture {
  int page;
  std::vector<int> sections;
  int simple, titre;
  float hauteur;
  bool ajuste;
  int police;  // at 1280 x 720
};

TEST_F(PagesAideTest, TheReadingPagesReadTheirSectionsFromTheTopAtTheirSizes) {
  // At 720 high the minimum heights come to 1.5 x 720 = 1080 for page 6 and 2.6 x 720 = 1872 for
  // page 12.
  const Lecture kPages[] = {{6, {4, 5, 6, 7, 8, 9, 10, 11}, 9, 33, 1.5f, false, 30},
                            {12, {75, 76, 77, 78, 79, 80}, -1, 74, 2.6f, true, 42}};
  Ouvre();
  for (const Lecture& l : kPages) {
    SCOPED_TRACE(l.page);
    auto& page = Page(l.page);
    auto& texte = De<engine::Text>(page, PageLecture::kContenu);
    EXPECT_EQ(texte.text(), Joint(l.sections, l.simple));
    EXPECT_EQ(texte.alignment(), engine::TextAnchor::UpperCenter);
    EXPECT_FLOAT_EQ(texte.lineSpacing(), 1.2f);
    EXPECT_EQ(texte.bestFit(), l.ajuste);
    // A best-fit text may be drawn smaller than its maximum, so the maximum is compared and not
    // the size in use.
    EXPECT_EQ(l.ajuste ? texte.bestFitMaxSize() : texte.fontSize(), l.police);
    // Never less than its height, and all of the text within the scroll.
    const float h = Rect(page, PageLecture::kContenu).sizeDelta().y;
    EXPECT_GE(h, l.hauteur * 720);
    // The half pixel absorbs rounding in the measured text block. A taller block would have lines
    // that no scroll position can reach.
    EXPECT_LE(texte.blockRect().height, h + 0.5f);
    // The viewport slot is as tall as the text it carries; it is the rectangle whose edges are
    // compared with the view's at either end of the scroll.
    EXPECT_FLOAT_EQ(Rect(page, PageLecture::kViewport).sizeDelta().y, h);
    EXPECT_FLOAT_EQ(Rect(page, PageLecture::kContenu).anchoredPosition().x, 0.02f * 1280);
    // The title slot holds the banner, and the words are in its first child, so De on the slot
    // itself would not find them.
    auto* titre = game::Enfant(page.Uis[PageLecture::kTitre], 0)->GetComponent<engine::Text>();
    EXPECT_EQ(titre->text(), Traductions::Texte(l.titre));
    // Size 42 would run off the banner, 36 pixels high here: three quarters of it.
    EXPECT_EQ(titre->fontSize(), 27);
    EXPECT_EQ(De<engine::Text>(page, PageLecture::kLibelleRetour).text(), Traductions::Texte(32));
    EXPECT_EQ(De<engine::Text>(page, PageLecture::kLibelleRetour).fontSize(), 35);
    EXPECT_TRUE(De<engine::UiImage>(page, PageLecture::kCadre).enabled());
    // It opens at the top of the text.
    auto& vue = De<engine::ScrollRect>(page, PageLecture::kVue);
    // A normalized position of 1 is the top and 0 the bottom. The edges are compared as well,
    // since y grows upward and max().y is the upper edge of each rectangle.
    EXPECT_NEAR(vue.verticalNormalizedPosition(), 1, 1e-3);
    EXPECT_NEAR(Rect(page, PageLecture::kViewport).worldRect().max().y,
                Rect(page, PageLecture::kVue).worldRect().max().y, 0.5f);
  }
}

TEST_F(PagesAideTest, AReadingPageShownAgainKeepsItsScrollAndItsBackButtonLeadsOn) {
  // The two pages go back to different places: page 6 to the help page, page 12 to the main page.
  const struct { int page, retour; } kCas[] = {{6, 3}, {12, 0}};
  Ouvre();
  for (const auto& c : kCas) {
    SCOPED_TRACE(c.page);
    auto& page = Page(c.page);
    auto& vue = De<engine::ScrollRect>(page, PageLecture::kVue);
    // A position that is neither end, so that a page that reset itself to the top on being shown
    // would be noticed. The frame after it lets the scroll take effect before the page is left.
    vue.SetVerticalNormalizedPosition(0.25f);
    te.Step();
    Presse(page, PageLecture::kRetour);
    te.Step(2);
    EXPECT_EQ(PageActive(), c.retour);
    // The returned page is ignored on purpose: vue still refers to the widget found before
    // leaving, so the check also relies on the page not being rebuilt when it is shown again.
    Page(c.page);
    EXPECT_NEAR(vue.verticalNormalizedPosition(), 0.25f, 1e-3);
  }
}

TEST_F(PagesAidePortraitTest, TheRulesScrollToTheirLastLineOnATallScreen) {
  for (int langue = 0; langue < 4; ++langue) {
    SCOPED_TRACE(langue);
    // The language is stored before the menu opens and the menu is opened again on each pass, so
    // the page is built with that language in place. Text lengths differ by language, and the fit
    // has to hold for the four of them.
    store().SetInt("lang", langue);
    Ouvre();
    auto& page = Page(6);
    auto& texte = De<engine::Text>(page, PageLecture::kContenu);
    EXPECT_EQ(texte.fontSize(), 30);
    EXPECT_LE(texte.blockRect().height, Rect(page, PageLecture::kContenu).sizeDelta().y + 0.5f);
    auto& vue = De<engine::ScrollRect>(page, PageLecture::kVue);
    // Zero is the bottom of the scroll. The frame that follows lets the content move before its
    // edges are measured.
    vue.SetVerticalNormalizedPosition(0);
    te.Step();
    // At the end of the scroll the text's last line is inside the view.
    const float bas = Rect(page, PageLecture::kContenu).worldRect().min().y;
    EXPECT_NEAR(bas, Rect(page, PageLecture::kVue).worldRect().min().y, 0.5f);
  }
}

// The lobby's panel: the same page in a scene that is not the menu.
class AideLobbyTest : public MenuFixture {
 protected:
  // Registers the scene without loading it: the builder runs when the test loads scene 60. It
  // captures the fixture to reach the store, so the scene must not be loaded after the fixture is
  // gone.
  AideLobbyTest() {
    eng().scenes().Register(60, "MLobby", [this](engine::Engine& e) {
      // The scene's texts are set before the page component exists, so the page finds the lobby's
      // texts when it builds.
      Traductions::SetTextes(store(), "MLobby");
      engine::SceneObject& canvas = engine::UiBuilder::Canvas(e);
      engine::SceneObject& panneau = e.CreateObject("menu12", &canvas);
      engine::UiBuilder::Stretch(engine::RectTransform::Of(panneau));
      panneau.AddComponent<game::UiMenu12>();
    });
  }
};

TEST_F(AideLobbyTest, OutsideTheMenuItReadsTheLobbyAndOnlyItsOkHidesIt) {
  // The scene is loaded directly and the menu is never opened, so the page has to build without a
  // menu around it.
  eng().LoadSceneNow(60);
  te.Step(2);
  auto* page = eng().FindComponent<game::UiMenu12>();
  ASSERT_NE(page, nullptr);
  EXPECT_FALSE(page->sceneMenu);
  EXPECT_EQ(page->scene.name, "MLobby");
  EXPECT_FALSE(page->Main);
  // The lobby reads sections 78 to 83 where the menu reads 75 to 80, with a blank line between
  // each pair.
  EXPECT_EQ(De<engine::Text>(*page, PageLecture::kContenu).text(), Joint({78, 79, 80, 81, 82, 83}, -1));
  EXPECT_EQ(Traductions::Texte(84), "Explications");
  EXPECT_EQ(game::Enfant(page->Uis[PageLecture::kTitre], 0)->GetComponent<engine::Text>()->text(), "Explications");
  EXPECT_EQ(De<engine::Text>(*page, PageLecture::kLibelleRetour).text(), "Ok");
  // The frame enabled when the page is shown in the menu is off here, while the middle stays
  // drawn.
  EXPECT_FALSE(De<engine::UiImage>(*page, PageLecture::kCadre).enabled());
  EXPECT_TRUE(De<engine::UiImage>(*page, PageLecture::kMilieu).enabled());
  // Counted before the panel is hidden, to be compared once it has been shown again.
  const int enfants = page->object().transform().childCount();
  log.Clear();
  // This value is logged and leaves the panel open. The back button, labelled Ok here, hides it at
  // once, with no frame between the press and the check.
  page->Clic(2);
  EXPECT_TRUE(log.Contains("NE PLUS AFFICHER"));
  EXPECT_TRUE(page->object().activeSelf());
  Presse(*page, PageLecture::kRetour);
  EXPECT_FALSE(page->object().activeSelf());
  // The log was cleared before both clicks, so neither of them went through the menu's own click
  // handling or complained of a missing menu.
  EXPECT_FALSE(log.Contains("Clic : "));
  EXPECT_FALSE(log.Contains("menu: no \"Main\""));
  // Shown again, it is the same build.
  page->object().SetActive(true);
  te.Step(2);
  EXPECT_EQ(page->object().transform().childCount(), enfants);
}

class OffreTutoTest : public PagesAideTest {
 protected:
  // Reaches the offer as a player does: the level is stored first, the menu is opened on it, and
  // the solo entry of the main page is chosen. With a level of 0 or below that entry leads to page
  // 9 and not to page 1.
  UiMenu9& Offre(int niveau) {
    store().SetInt("niveau", niveau);
    Ouvre();
    menu().Boutons("menu0", 1);
    te.Step(2);
    EXPECT_EQ(PageActive(), 9);
    return *menu().Menus[9]->GetComponent<UiMenu9>();
  }
};

TEST_F(OffreTutoTest, NoFromAFreshOrDamagedProfileStartsTheCareerAndOpensTheBoard) {
  for (const int niveau : {0, -2}) {
    SCOPED_TRACE(niveau);
    UiMenu9& offre = Offre(niveau);
    EXPECT_EQ(Progression::Niveau, 0) << "a negative highest level reads as 0";
    // Refusing the tutorial stores 1 both as the current level and as the highest one. The highest
    // level is then above 0, which is why choosing solo a second time goes straight to page 1.
    Presse(offre, UiMenu9::kNon);
    te.Step(2);
    EXPECT_EQ(PageActive(), 1);
    EXPECT_EQ(store().GetInt("level"), 1);
    EXPECT_EQ(store().GetInt("niveau"), 1);
    // The offer is not made again.
    menu().AfficheMenu(0);
    te.Step(2);
    menu().Boutons("menu0", 1);
    te.Step(2);
    EXPECT_EQ(PageActive(), 1);
  }
}

TEST_F(OffreTutoTest, YesLeavesForTheTutorialStoringNothing) {
  UiMenu9& offre = Offre(0);
  // The key's presence is recorded before the press and compared afterwards, so the test does not
  // depend on whether opening the menu has already written it.
  const bool avaitNiveau = store().HasKey("level");
  Presse(offre, UiMenu9::kOui);
  EXPECT_EQ(SceneArrivee(), MenuPrincipal::kTuto);
  EXPECT_EQ(store().HasKey("level"), avaitNiveau);
  EXPECT_EQ(store().GetInt("niveau"), 0);
  EXPECT_EQ(Progression::Niveau, 0);
}

TEST_F(OffreTutoTest, ItsLayoutTextsAndASecondBuildLeaveOneSetOfWidgets) {
  UiMenu9& offre = Offre(0);
  const float W = 1280, H = 720;
  EXPECT_EQ(De<engine::Text>(offre, UiMenu9::kTitre).text(), Traductions::Texte(58));
  // The second text widget exists but is empty at first; it still counts among the five children
  // below.
  EXPECT_EQ(De<engine::Text>(offre, UiMenu9::kTexte).text(), "");
  EXPECT_EQ(De<engine::Text>(offre, UiMenu9::kLibelleOui).text(), Traductions::Texte(59));
  EXPECT_EQ(De<engine::Text>(offre, UiMenu9::kLibelleNon).text(), Traductions::Texte(60));
  for (const int i : {UiMenu9::kTitre, UiMenu9::kTexte, UiMenu9::kLibelleOui, UiMenu9::kLibelleNon}) {
    EXPECT_EQ(De<engine::Text>(offre, i).fontSize(), 35);
    EXPECT_FALSE(De<engine::Text>(offre, i).bestFit());
  }
  // With the pivot on the left edge, the x offset places the start of the title and not its
  // middle: 0.03 x 720 - 0.25 x 1280 = -298.4.
  EXPECT_EQ(Rect(offre, UiMenu9::kTitre).pivot(), (engine::Vec2{0, 0.5f}));
  EXPECT_FLOAT_EQ(Rect(offre, UiMenu9::kTitre).anchoredPosition().x, 0.03f * H - 0.25f * W);
  // Offsets from the height, negative because they go downward: Yes at -108, No below it at
  // -158.4, in a frame 295.2 high.
  EXPECT_FLOAT_EQ(Rect(offre, UiMenu9::kOui).anchoredPosition().y, -0.15f * H);
  EXPECT_FLOAT_EQ(Rect(offre, UiMenu9::kNon).anchoredPosition().y, -0.22f * H);
  EXPECT_FLOAT_EQ(Rect(offre, UiMenu9::kCadre).sizeDelta().y, 0.41f * H);
  const int enfants = offre.object().transform().childCount();
  EXPECT_EQ(enfants, 5);  // frame, two texts, two buttons
  // A second build must replace the widgets and not add to them, so the count stays at five. The
  // press that follows looks the button up in Uis again and so reaches the new one.
  offre.Generate();
  EXPECT_EQ(offre.object().transform().childCount(), enfants);
  Presse(offre, UiMenu9::kNon);
  te.Step(2);
  EXPECT_EQ(PageActive(), 1) << "the new build's buttons answer";
}

}  // namespace
}  // namespace game_test
