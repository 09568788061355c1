// The settings page: what each control shows and stores, the gauge
// animation, the language flags, the performance panel with the render
// scale, and damaged stored values shown safely without being rewritten.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/core/engine.h"
#include "engine/render/renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/dropdown.h"
#include "menu/drop_menu.h"
#include "menu/modeles_langue.h"
#include "menu/prefs_menu.h"
#include "menu/ui_menu5.h"
#include "menu_fixture.h"
#include "play/widgets.h"
#include "profile/traductions.h"

namespace game_test {
namespace {

using game::UiMenu5;
using engine::SceneObject;

// Drives the settings page, menu page 5, as a player would: presses go through a button's onClick
// and slider moves through SetValue. Results are then read back from the profile store, the
// widgets, the log and the renderer. The helpers dereference the components they look up, so a
// test calls Page() before it uses them.
class UiMenu5Test : public MenuFixture {
 protected:
  // The renderer is added without a window: the tests only need it to hold the render scale. The
  // size is a parameter so that a derived fixture can open the same page on another screen.
  explicit UiMenu5Test(int w = 1280, int h = 720)
      : MenuFixture(w, h), renderer(eng().AddSystem<engine::Renderer>(nullptr)) {}

  // Opens the menu only when no page is active, so a second call in a test revisits the page in
  // the same menu. The step gives the page one frame before anything is read.
  UiMenu5& Page() {
    if (PageActive() < 0) Ouvre();
    menu().AfficheMenu(5);
    te.Step();
    return page();
  }
  // Unlike Page(), this neither shows the page nor runs a frame, so it can be called between two
  // actions without moving an animation on.
  UiMenu5& page() { return *menu().Menus[5]->GetComponent<UiMenu5>(); }
  SceneObject* Slot(int i) { return page().Slot(i); }
  engine::Slider& Curseur(int i) { return *Slot(i)->GetComponent<engine::Slider>(); }
  std::string Texte(SceneObject* o) { return o->GetComponent<engine::Text>()->text(); }
  engine::UiImage& Image(SceneObject* o) { return *o->GetComponent<engine::UiImage>(); }
  void Presse(SceneObject* o) { o->GetComponent<engine::Button>()->onClick().Invoke(); }
  // The handle lies two levels below the slider. It is inactive while a set locks its gauges and
  // active for the special set.
  SceneObject* Poignee(int i) { return game::Enfant(game::Enfant(Slot(i), 2), 0); }
  // Flag 0 is the one on the button itself, a direct child. Flags 1 to 3 belong to the list, where
  // child k is the entry to press and its picture lies one level deeper.
  SceneObject* Drapeau(int k) {
    SceneObject* langues = Slot(UiMenu5::kLangues);
    return k == 0 ? game::Enfant(langues, 0) : game::Enfant(game::Enfant(langues, k), 0);
  }
  // The jauges as stored and as shown.
  void Jauges(float tir, float pointe) {
    // Store and slider agree only once the gauge animation has ended, so callers run 0.4 s first.
    EXPECT_FLOAT_EQ(store().GetFloat("jTir"), tir);
    EXPECT_FLOAT_EQ(store().GetFloat("jPointe"), pointe);
    EXPECT_FLOAT_EQ(Curseur(UiMenu5::kTir).value(), tir);
    EXPECT_FLOAT_EQ(Curseur(UiMenu5::kPointe).value(), pointe);
  }
  // The panel's content: it carries the render scale slider, with the label as child 3 and the
  // shown value as child 4.
  SceneObject* Prefs() { return game::Enfant(Slot(UiMenu5::kPerf), 0); }

  engine::Renderer& renderer;
};

TEST_F(UiMenu5Test, AFreshProfileOpensOnTheBasicSetWhoseLockedGaugesAnimateToItsValues) {
  UiMenu5& p = Page();
  EXPECT_EQ(Texte(Slot(UiMenu5::kNomJeu)), "Simple");
  EXPECT_FALSE(Poignee(UiMenu5::kTir)->activeSelf());
  EXPECT_FALSE(Poignee(UiMenu5::kPointe)->activeSelf());
  EXPECT_FALSE(Curseur(UiMenu5::kTir).interactable());
  // Page() has already run a frame. After this one the gauge must lie strictly between its start,
  // 0.5, and its goal, 0.2, which rules out both a jump and an animation that never began.
  te.Step();
  const float milieu = Curseur(UiMenu5::kTir).value();
  EXPECT_LT(milieu, 0.5f) << "the gauges start from 0.5";
  EXPECT_GT(milieu, 0.2f) << "and are animated";
  te.RunSeconds(0.4);
  Jauges(0.2f, 0.2f);
  EXPECT_EQ(store().GetInt("choixBouleJ1"), 1);

  // Set 5 has no gauge values of its own: it keeps the 0.2 and 0.2 left by set 1 and unlocks the
  // sliders.
  p.SelectBoules(5);
  te.RunSeconds(0.4);
  Jauges(0.2f, 0.2f);
  EXPECT_EQ(Texte(Slot(UiMenu5::kNomJeu)), game::Traductions::Texte(71));
  EXPECT_TRUE(Poignee(UiMenu5::kTir)->activeSelf());
  EXPECT_TRUE(Poignee(UiMenu5::kPointe)->activeSelf());
  EXPECT_TRUE(Curseur(UiMenu5::kTir).interactable());
  // The ring marks the chosen preview. Set n has its preview at kApercu1 + n - 1, hence + 4 for
  // set 5.
  EXPECT_EQ(engine::RectTransform::Of(*Slot(UiMenu5::kAnneau)).anchoredPosition(),
            engine::RectTransform::Of(*Slot(UiMenu5::kApercu1 + 4)).anchoredPosition());
}

TEST_F(UiMenu5Test, EachSetStoresItsGaugesAndTheSpecialSetTakesTheSlidersInHundredths) {
  struct Cas {
    int jeu;
    float tir, pointe;
    const char* nom;
  };
  // A fresh page is on set 1, so starting with 3 and ending with 1 makes every press a real
  // change. The gauges go from 0.2/0.2 to 0.6/0.2, 0.2/0.6, 0.8/0.8 and back, so a set that stored
  // nothing would be caught.
  const Cas cas[] = {{3, 0.6f, 0.2f, "Tireur"}, {2, 0.2f, 0.6f, "Pointeur"}, {4, 0.8f, 0.8f, "Polyvalent"},
                     {1, 0.2f, 0.2f, "Simple"}};
  UiMenu5& p = Page();
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    Presse(Slot(UiMenu5::kApercu1 + c.jeu - 1));
    te.RunSeconds(0.4);
    Jauges(c.tir, c.pointe);
    EXPECT_EQ(store().GetInt("choixBouleJ1"), c.jeu);
    EXPECT_EQ(Texte(Slot(UiMenu5::kNomJeu)), c.nom);
  }
  Presse(Slot(UiMenu5::kApercu1 + 4));
  te.RunSeconds(0.4);
  // Hundredths are cut, not rounded: 0.456 is stored as 0.45, where rounding would give 0.46.
  Curseur(UiMenu5::kTir).SetValue(0.456f);
  EXPECT_FLOAT_EQ(store().GetFloat("jTir"), 0.45f);
  EXPECT_EQ(store().GetInt("choixBouleJ1"), 5);

  log.Clear();
  // Called directly, since no preview leads to set 9. The name shown stays that of the special
  // set.
  p.SelectBoules(9);
  EXPECT_TRUE(log.Contains("Select 9"));
  EXPECT_EQ(store().GetInt("choixBouleJ1"), 9) << "only the profile takes a set without a preview";
  EXPECT_EQ(Texte(Slot(UiMenu5::kNomJeu)), game::Traductions::Texte(71));
}

TEST_F(UiMenu5Test, LeavingDuringTheAnimationStoresTheChosenSetsGauges) {
  Page();
  // Lets the opening animation end, so that the one cut short below belongs to the pressed set.
  te.RunSeconds(0.4);
  Presse(Slot(UiMenu5::kApercu1 + 3));
  // A single frame leaves the gauges on their way from 0.2 to 0.8. Leaving must store the goal,
  // not the value reached so far.
  te.Step();
  Presse(Slot(UiMenu5::kRetour));
  te.Step(2);
  EXPECT_EQ(PageActive(), 0);
  EXPECT_FLOAT_EQ(store().GetFloat("jTir"), 0.8f);
  EXPECT_FLOAT_EQ(store().GetFloat("jPointe"), 0.8f);
  // Longer than the 0.4 s in which the other tests see an animation finish: nothing left running
  // may overwrite the stored value afterwards.
  te.RunSeconds(0.5);
  EXPECT_FLOAT_EQ(store().GetFloat("jTir"), 0.8f);
}

TEST_F(UiMenu5Test, TheBlackBallsGreyThePreviewsAndComeBackOnTheNextVisit) {
  Page();
  const engine::Color gris{144 / 255.0f, 144 / 255.0f, 144 / 255.0f, 1};
  Curseur(UiMenu5::kCouleur).SetValue(1);
  EXPECT_EQ(store().GetInt("coulBoul"), 1);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Image(Slot(UiMenu5::kApercu1 + i)).color(), gris);
  // Leaving and coming back shows that the grey is restored from the stored choice, since the
  // slider is not touched again before the check.
  Presse(Slot(UiMenu5::kRetour));
  te.Step(2);
  Page();
  EXPECT_FLOAT_EQ(Curseur(UiMenu5::kCouleur).value(), 1);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Image(Slot(UiMenu5::kApercu1 + i)).color(), gris);
  Curseur(UiMenu5::kCouleur).SetValue(0);
  EXPECT_EQ(store().GetInt("coulBoul"), 0);
  EXPECT_EQ(Image(Slot(UiMenu5::kApercu1)).color(), (engine::Color{1, 1, 1, 1}));
}

TEST_F(UiMenu5Test, TheVibrationCheckFlipsTheSettingAtEveryPress) {
  UiMenu5& p = Page();
  // The starting state is read, not assumed. From true, the three presses must give false, true,
  // false, with the picture following each time.
  const bool avant = game::Progression::Vibrations;
  for (const bool attendu : {!avant, avant, !avant}) {
    Presse(Slot(UiMenu5::kVibrations));
    EXPECT_EQ(game::Progression::Vibrations, attendu);
    EXPECT_EQ(Image(Slot(UiMenu5::kVibrations)).sprite(), attendu ? p.CheckOn : p.CheckOff);
  }
}

TEST_F(UiMenu5Test, TheVolumesAreShownAndStoredOnlyWhenMoved) {
  // Stored before the page is shown, so that the page has a value to read. The other volume is
  // left unset and must show full, 1.
  store().SetFloat("JaugeVoix", 0.3f);
  Page();
  EXPECT_FLOAT_EQ(Curseur(UiMenu5::kVoix).value(), 0.3f);
  EXPECT_FLOAT_EQ(Curseur(UiMenu5::kCigales).value(), 1);
  Curseur(UiMenu5::kCigales).SetValue(0.25f);
  Curseur(UiMenu5::kVoix).SetValue(0.75f);
  EXPECT_FLOAT_EQ(store().GetFloat("JaugeCigale"), 0.25f);
  EXPECT_FLOAT_EQ(store().GetFloat("JaugeVoix"), 0.75f);
}

TEST_F(UiMenu5Test, AFlagOfTheListChangesTheLanguageAndSwapsWithTheButtonsFlag) {
  UiMenu5& p = Page();
  EXPECT_EQ(Image(Drapeau(0)).sprite(), p.drap[0]);
  Presse(Slot(UiMenu5::kLangues));
  EXPECT_TRUE(p.ModeLangue);
  EXPECT_TRUE(game::Enfant(Slot(UiMenu5::kLangues), 1)->activeSelf());
  EXPECT_FALSE(Slot(UiMenu5::kBoutonPerf)->activeSelf());
  // The language is applied within the press: the store, flags and texts below are checked without
  // running a frame.
  Presse(game::Enfant(Slot(UiMenu5::kLangues), 1));
  EXPECT_EQ(store().GetInt("lang"), 1);
  EXPECT_EQ(Image(Drapeau(0)).sprite(), p.drap[1]);
  EXPECT_EQ(Image(Drapeau(1)).sprite(), p.drap[0]);
  EXPECT_EQ(Image(Drapeau(2)).sprite(), p.drap[2]);
  EXPECT_EQ(Image(Drapeau(3)).sprite(), p.drap[3]);
  EXPECT_FALSE(p.ModeLangue);
  EXPECT_TRUE(Slot(UiMenu5::kBoutonPerf)->activeSelf());
  for (int k = 1; k <= 3; ++k) EXPECT_FALSE(game::Enfant(Slot(UiMenu5::kLangues), k)->activeSelf());
  EXPECT_EQ(Texte(Slot(UiMenu5::kTitre)), "Settings");
  EXPECT_EQ(Texte(Slot(UiMenu5::kLibelleRetour)), "Back");
  EXPECT_EQ(Texte(Slot(UiMenu5::kNomJeu)), "Basic");
  EXPECT_EQ(Texte(game::Enfant(Slot(UiMenu5::kMode), 0)), "Tactile mode");

  // Thai from the list: its flag goes on the button, English back in the list.
  Presse(Slot(UiMenu5::kLangues));
  // The arrangement depends on the language alone, not on the previous one. It starts from the
  // order 0, 1, 2, 3 and swaps flag 0 with the chosen one, so language 1 gives 1, 0, 2, 3 and
  // language 2 gives 2, 1, 0, 3. Swapping the current button flag with the pressed one would give
  // 2, 0, 1, 3 instead.
  Presse(game::Enfant(Slot(UiMenu5::kLangues), 2));
  EXPECT_EQ(store().GetInt("lang"), 2);
  EXPECT_EQ(Image(Drapeau(0)).sprite(), p.drap[2]);
  EXPECT_EQ(Image(Drapeau(1)).sprite(), p.drap[1]);
  EXPECT_EQ(Image(Drapeau(2)).sprite(), p.drap[0]);

  log.Clear();
  // An entry's language is found from the name of its sprite. The copy is renamed so that the
  // page's own drap[3] keeps its name. The unknown name is logged, the language stays 2 and the
  // flags are set again for it.
  auto inconnu = std::make_shared<engine::Sprite>(*p.drap[3]);
  inconnu->name = "ita";
  Image(Drapeau(3)).SetSprite(inconnu);
  Presse(game::Enfant(Slot(UiMenu5::kLangues), 3));
  EXPECT_TRUE(log.Contains("Nom sprite incorrect"));
  EXPECT_EQ(store().GetInt("lang"), 2);
  EXPECT_TRUE(log.Contains("Set drapeau => 2"));
}

TEST_F(UiMenu5Test, ThePerformancePanelSetsTheRenderScaleAtOnceAndBackClosesItFirst) {
  UiMenu5& p = Page();
  Presse(Slot(UiMenu5::kBoutonPerf));
  EXPECT_TRUE(p.ModePerf);
  // Some slots may be empty, hence the null test. activeInHierarchy is used because a widget may
  // also be hidden through its parent.
  for (int i = 7; i < UiMenu5::kSlots; ++i)
    if (i != UiMenu5::kPerf && Slot(i)) {
      EXPECT_FALSE(Slot(i)->activeInHierarchy()) << i;
    }
  for (const int i : {0, 3, 5, 6, int{UiMenu5::kPerf}}) EXPECT_TRUE(Slot(i)->activeInHierarchy()) << i;
  EXPECT_EQ(Slot(UiMenu5::kPerf)->transform().localScale().x, 1);
  auto& curseur = *Prefs()->GetComponent<engine::Slider>();
  // The slider counts in tenths: 10 stands for a scale of 1, and 7 below for 0.7.
  EXPECT_FLOAT_EQ(curseur.value(), 10);
  SceneObject* valeur = game::Enfant(Prefs(), 4);
  EXPECT_EQ(Texte(valeur), game::Traductions::Texte(141) + "1");
  EXPECT_EQ(Texte(game::Enfant(Prefs(), 3)), "Vitesse");

  // Store, renderer and text must all follow in the same call, with no frame run in between.
  curseur.SetValue(7);
  EXPECT_FLOAT_EQ(store().GetFloat("rs"), 0.7f);
  EXPECT_FLOAT_EQ(renderer.renderScale(), 0.7f);
  EXPECT_EQ(Texte(valeur), game::Traductions::Texte(141) + "0.7");

  // The first press only closes the panel and brings the other controls back, still on page 5. The
  // second one leaves for page 0.
  Presse(Slot(UiMenu5::kRetour));
  te.Step();
  EXPECT_FALSE(p.ModePerf);
  EXPECT_EQ(PageActive(), 5);
  EXPECT_FALSE(Slot(UiMenu5::kPerf)->activeSelf());
  EXPECT_TRUE(Slot(UiMenu5::kMode)->activeSelf());
  Presse(Slot(UiMenu5::kRetour));
  te.Step();
  EXPECT_EQ(PageActive(), 0);
}

TEST_F(UiMenu5Test, DamagedStoredValuesAreShownSafelyAndLeftAsTheyAre) {
  // The profile reads a stored NaN as absent and stores its default; the
  // page leaves every other damaged scale as it is.
  struct Cas {
    const char* nom;
    float rs;
    // The scale the page shows. The slider must stand at ten times this value.
    float attendu;
    // What the store must hold once the page has been shown.
    float garde;
  };
  const Cas cas[] = {{"negative", -2, 1, -2},
                     {"not a number", std::numeric_limits<float>::quiet_NaN(), 1, 1},
                     {"above one", 4, 1, 4},
                     {"below a tenth", 0.04f, 0.1f, 0.04f}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    store().SetFloat("rs", c.rs);
    store().SetFloat("jTir", 3);
    // Set 9 reads as the special set, which takes its gauges from the store. A basic set would
    // store its own values over the damaged jTir, and the 3 could not be checked. Out of range,
    // that 3 is shown as 0.5.
    store().SetInt("choixBouleJ1", 9);
    store().SetInt("lang", 7);
    log.Clear();
    UiMenu5& p = Page();
    te.RunSeconds(0.4);
    p.RetourPerformances();
    EXPECT_EQ(p.boules, 5);
    EXPECT_FLOAT_EQ(Curseur(UiMenu5::kTir).value(), 0.5f);
    EXPECT_FLOAT_EQ(Prefs()->GetComponent<engine::Slider>()->value(), c.attendu * 10);
    EXPECT_EQ(Texte(game::Enfant(Prefs(), 4)),
              game::Traductions::Texte(141) + (c.attendu == 1 ? "1" : "0.1"));
    // The warning is expected in every case but NaN: there the page already receives the default
    // of 1 and finds nothing to report.
    EXPECT_EQ(log.Contains("stored render scale"), !std::isnan(c.rs));
    EXPECT_EQ(Image(Drapeau(0)).sprite(), p.drap[0]) << "an unknown language reads as French";
    EXPECT_EQ(Texte(Slot(UiMenu5::kTitre)), "Reglages");
    EXPECT_FLOAT_EQ(store().GetFloat("rs"), c.garde);
    EXPECT_FLOAT_EQ(store().GetFloat("jTir"), 3);
    EXPECT_EQ(store().GetInt("lang"), 7);
    p.Clic(1);
    p.Clic(1);
    te.Step(2);
  }
}

TEST_F(UiMenu5Test, OpeningThePageTwiceShowsOneSetOfWidgets) {
  Page();
  const int enfants = menu().Menus[5]->transform().childCount();
  // Going through page 0 makes the next Page() a real second showing. Neither that nor a direct
  // call to Construit() may add children.
  menu().AfficheMenu(0);
  Page();
  EXPECT_EQ(menu().Menus[5]->transform().childCount(), enfants);
  page().Construit();
  EXPECT_EQ(menu().Menus[5]->transform().childCount(), enfants);
}

TEST_F(UiMenu5Test, ALanguageListOnThePageHidesItsGroupsUntilTheListIsGone) {
  UiMenu5& p = Page();
  SceneObject* liste = eng().Spawn(game::ModelesLangue::kDropLangues, &p.object());
  // The list needs a frame after being spawned to find the page it stands on.
  te.Step();
  auto& drop = *liste->GetComponent<game::DropMenu>();
  EXPECT_EQ(drop.Menu.get(), &p.object());
  // Two slots are left out: the language button stays visible while the list is open, and the
  // closed performance panel stays hidden throughout.
  auto montres = [&](bool attendu) {
    for (int i = 7; i <= 30; ++i)
      if (SceneObject* o = Slot(i); o && i != UiMenu5::kLangues && i != UiMenu5::kPerf) {
        EXPECT_EQ(o->activeSelf(), attendu) << i;
      }
  };
  liste->GetComponent<engine::Dropdown>()->Show();
  drop.Opened();
  montres(false);
  EXPECT_TRUE(Slot(UiMenu5::kLangues)->activeSelf()) << "the language button stays";
  EXPECT_TRUE(log.Contains("masque True"));
  liste->GetComponent<engine::Dropdown>()->Hide();
  // The groups do not return within Hide(): a few frames must pass for the list to go and the page
  // to show them again.
  te.Step(3);
  montres(true);
}

TEST(PrefsMenu, ThePictureShowsTheCentreOfItsTextureAtTheRectanglesShape) {
  struct Cas {
    float w, h;
    engine::Rect fenetre;
  };
  // The window is in fractions of the texture. A 200 by 100 rectangle takes the full width and 100
  // / 200 = 0.5 of the height, starting at (1 - 0.5) / 2 = 0.25 to stay centred.
  const Cas cas[] = {{200, 100, {0, 0.25f, 1, 0.5f}}, {100, 200, {0.25f, 0, 0.5f, 1}}, {80, 80, {0, 0, 1, 1}}};
  for (const Cas& c : cas) {
    const engine::Rect r = game::PrefsMenu::Fenetre(c.w, c.h);
    EXPECT_FLOAT_EQ(r.x, c.fenetre.x);
    EXPECT_FLOAT_EQ(r.y, c.fenetre.y);
    EXPECT_FLOAT_EQ(r.width, c.fenetre.width);
    EXPECT_FLOAT_EQ(r.height, c.fenetre.height);
  }
}

struct Ecran {
  int w, h;
  float pas;  // preview spacing in screen heights
};

// UiMenu5Test already derives from the gtest Test class, so only the parameter interface is added.
// The size has to reach the base constructor, before the page is built.
class UiMenu5EcranTest : public UiMenu5Test, public ::testing::WithParamInterface<Ecran> {
 protected:
  UiMenu5EcranTest() : UiMenu5Test(GetParam().w, GetParam().h) {}
};

TEST_P(UiMenu5EcranTest, ThePreviewsCloseUpOnAScreenNarrowerThanHalfItsHeight) {
  Page();
  const float H = static_cast<float>(GetParam().h);
  const float x1 = engine::RectTransform::Of(*Slot(UiMenu5::kApercu1)).anchoredPosition().x;
  const float x2 = engine::RectTransform::Of(*Slot(UiMenu5::kApercu1 + 1)).anchoredPosition().x;
  // At 600 by 1280 the ratio is 0.47, below a half, and the spacing is 0.065 * 1280 = 83.2 pixels.
  // At 720 by 1280 it is 0.56, so the spacing stays 0.075 * 1280 = 96.
  EXPECT_NEAR(x2 - x1, GetParam().pas * H, 0.01f);
  // 0.07 lies between the two spacings, so the log line is expected for the narrow screen only.
  EXPECT_EQ(log.Contains(" ratio "), GetParam().pas < 0.07f);
}

INSTANTIATE_TEST_SUITE_P(Ecrans, UiMenu5EcranTest,
                         ::testing::Values(Ecran{1280, 720, 0.075f}, Ecran{720, 1280, 0.075f},
                                           Ecran{600, 1280, 0.065f}));

}  // namespace
}  // namespace game_test
