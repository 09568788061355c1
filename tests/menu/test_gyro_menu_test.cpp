// The settings page's control mode and gyroscope test, driven by a scripted
// attitude through the page's own gyroscope reader: each outcome with what
// it shows and stores, the sample rule, the pointer's bounds and the clocks
// of the wait and of the result.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/engine.h"
#include "engine/core/quat.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "menu/test_gyro_menu.h"
#include "menu/ui_menu5.h"
#include "menu_fixture.h"
#include "play/gyro.h"
#include "play/play_main.h"
#include "play/widgets.h"
#include "profile/progression.h"
#include "profile/traductions.h"

namespace game_test {
namespace {

using engine::SceneObject;
using game::Progression;
using game::TestGyroMenu;
using game::UiMenu5;

// The four devices the tests script: no gyroscope, one that is present but off, one that stays
// upright, and one that turns a little at each frame.
enum class Appareil { Aucun, Eteint, Immobile, Bouge };

class ModeTest : public MenuFixture {
 protected:
  // The input system is added while the members are initialised, so the body can script its
  // gyroscope before a page is built. The engine owns the system; the fixture keeps a reference.
  explicit ModeTest(Appareil a = Appareil::Aucun)
      : appareil(a), input(eng().AddSystem<engine::Input>(engine::InputOptions{false, false, false})) {
    device.identity().Set(engine::Platform::Android);
    // Scripting an attitude is what makes a gyroscope present, so Aucun skips it. Eteint needs
    // both calls: present through the first, off through the second.
    if (a != Appareil::Aucun) input.gyro().SetScripted(engine::Gyroscope::Upright());
    if (a == Appareil::Eteint) input.gyro().SetScriptedOff(true);
  }

  UiMenu5& Page() {
    Ouvre();
    menu().AfficheMenu(5);
    te.Step();
    return *menu().Menus[5]->GetComponent<UiMenu5>();
  }
  // Valid once Page() has opened the menu; the test component sits on the same object as the
  // settings page.
  TestGyroMenu& test() { return *menu().Menus[5]->GetComponent<TestGyroMenu>(); }
  void Presse(SceneObject* o) { o->GetComponent<engine::Button>()->onClick().Invoke(); }
  std::string Texte(SceneObject* o) { return o->GetComponent<engine::Text>()->text(); }
  // Frames on, the scripted device turning a little at each one when it moves.
  void Images(int n) {
    // The count in pas is kept between calls, so a later call goes on turning from where the last
    // one stopped. Each attitude is computed from upright as 0.2 times the count, and is set
    // before the frame that will read it.
    for (int i = 0; i < n; ++i) {
      if (appareil == Appareil::Bouge)
        input.gyro().SetScripted(engine::Gyroscope::Upright() * engine::Quat::Euler(0.2f * (++pas), 0, 0));
      te.Step();
    }
  }
  // Frames of real time at the fixture's frame length.
  static int Duree(double secondes) { return static_cast<int>(secondes * 30 + 0.5); }

  Appareil appareil;
  engine::Input& input;
  int pas = 0;
};

// One outcome of the test. The two flags are what the check marks should show, texte is the number
// of the result's text, and gyro covers both stored values, as they are set together.
struct Issue {
  const char* nom;
  Appareil appareil;
  bool disponible, allume;
  int texte;  // the result text
  bool gyro;  // control and test result stored
};

class IssueTest : public ModeTest, public ::testing::WithParamInterface<Issue> {
 protected:
  IssueTest() : ModeTest(GetParam().appareil) {}
};

TEST_P(IssueTest, TheTestEndsOnItsOutcomeAndGivesThePageBackWithTheStoredControl) {
  const Issue& c = GetParam();
  UiMenu5& p = Page();
  // The first press opens the panel of control modes and the second, on the gyroscope, starts the
  // test. The back button stays hidden throughout.
  Presse(p.Slot(UiMenu5::kMode));
  EXPECT_FALSE(p.Slot(UiMenu5::kRetour)->activeSelf()) << "the panel is left only by a choice";
  Presse(p.Slot(UiMenu5::kGyro));
  TestGyroMenu& t = test();
  EXPECT_FALSE(p.Slot(UiMenu5::kRetour)->activeSelf());
  EXPECT_FALSE(p.Slot(UiMenu5::kGyro)->activeSelf());
  EXPECT_TRUE(p.Slot(UiMenu5::kTitre)->activeSelf());
  // Asserted because the next line dereferences it; the widgets of the test exist only once it has
  // started.
  ASSERT_TRUE(t.ImageDisponible);
  EXPECT_EQ(t.ImageDisponible->GetComponent<engine::UiImage>()->sprite(), c.disponible ? p.CheckOn : p.CheckOff);
  EXPECT_EQ(t.ImageEnabled->GetComponent<engine::UiImage>()->sprite(), c.allume ? p.CheckOn : p.CheckOff);
  EXPECT_EQ(Texte(t.TextDisponible.get()), "Disponible");
  // Only a gyroscope that is on goes through the wait. Here 2.9 s is 87 frames at 30 per second,
  // just short of the 3 s wait, and 6 more make 93 frames, or 3.1 s. Without one the result comes
  // straight away.
  if (c.allume) {
    Images(Duree(2.9));
    EXPECT_TRUE(t.ImageCible) << "still waiting";
    // Movement is recognised during the wait, yet the target is still shown: passing early does
    // not cut the wait short.
    EXPECT_EQ(log.Contains("TEST OK"), c.gyro);
    Images(Duree(0.2));
  }
  te.Step();
  EXPECT_FALSE(t.ImageCible) << "the result shows";
  const std::string resultat = game::Traductions::Texte(c.texte);
  bool vu = false;
  // The result is searched for by its words, as its place in UiGyro is not fixed here. Null
  // entries and widgets without a text are skipped.
  for (const auto& w : t.UiGyro) vu = vu || (w && w->GetComponent<engine::Text>() && Texte(w.get()) == resultat);
  EXPECT_TRUE(vu) << resultat;
  // The reader must be stopped as soon as the result shows, whatever the outcome.
  EXPECT_FALSE(game::Gyro::Marche);
  EXPECT_EQ(store().GetInt("useGyro"), c.gyro ? 1 : 0);
  EXPECT_EQ(store().GetInt("testGyro"), c.gyro ? 1 : 0);
  // The result stays for 2 s of game time. Then the test's widgets are gone, the page's own come
  // back, and the mode button names the control that was stored.
  te.RunSeconds(2.1);
  EXPECT_TRUE(t.UiGyro.empty());
  EXPECT_TRUE(p.Slot(UiMenu5::kRetour)->activeSelf());
  EXPECT_TRUE(p.Slot(UiMenu5::kMode)->activeSelf());
  EXPECT_FALSE(p.Slot(UiMenu5::kGyro)->activeSelf());
  EXPECT_EQ(Texte(game::Enfant(p.Slot(UiMenu5::kMode), 0)), c.gyro ? "Mode gyroscope" : "Mode tactile");

  // Once passed, the gyroscope is chosen at once; otherwise the test runs again.
  log.Clear();
  Presse(p.Slot(UiMenu5::kMode));
  Presse(p.Slot(UiMenu5::kGyro));
  // This line of dashes is logged when a test starts, so its absence shows that a passed gyroscope
  // was chosen without a new test.
  EXPECT_EQ(log.Contains("----------------"), !c.gyro);
}

// The nom field becomes the end of each test's name, so it must be unique and hold nothing but
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Issues, IssueTest,
                         ::testing::Values(Issue{"none", Appareil::Aucun, false, false, 88, false},
                                           Issue{"off", Appareil::Eteint, true, false, 89, false},
                                           Issue{"still", Appareil::Immobile, true, true, 90, false},
                                           Issue{"moved", Appareil::Bouge, true, true, 91, true}),
                         [](const ::testing::TestParamInfo<Issue>& i) { return std::string(i.param.nom); });

TEST_F(ModeTest, TouchIsChosenAtOnceAndTheDemonstrationsLoopOnlyWhileThePanelIsOpen) {
  store().SetInt("testGyro", 0);
  UiMenu5& p = Page();
  auto& demo = *menu().Menus[5]->GetComponent<game::PlayMain>();
  Presse(p.Slot(UiMenu5::kMode));
  EXPECT_TRUE(demo.afficheTactile);
  EXPECT_TRUE(demo.afficheGyro);
  // In each choice of the panel, child 1 is the demonstration picture and child 2 the check mark.
  EXPECT_EQ(demo.Ui_tactile.get(), game::Enfant(p.Slot(UiMenu5::kTactile), 1));
  EXPECT_EQ(demo.Ui_Gyro.get(), game::Enfant(p.Slot(UiMenu5::kGyro), 1));
  EXPECT_EQ(game::Enfant(p.Slot(UiMenu5::kTactile), 2)->GetComponent<engine::UiImage>()->sprite(), p.CheckOn);
  EXPECT_FALSE(p.Slot(UiMenu5::kCouleur)->activeSelf());
  te.RunSeconds(0.5);
  // Half a second is 15 frames, enough for the demonstration to be well under way. The picture
  // shown must be the one at the current index.
  EXPECT_GT(demo.indexTactile, 5);
  EXPECT_EQ(demo.Ui_tactile->GetComponent<engine::UiImage>()->sprite(), demo.imgTactile[static_cast<std::size_t>(demo.indexTactile)]);
  EXPECT_EQ(demo.Ui_Gyro->GetComponent<engine::UiImage>()->sprite(), demo.imgGyro[static_cast<std::size_t>(demo.indexGyro)]);
  // Choosing touch closes the panel and stops both demonstrations together, so no animation runs
  // behind the settings.
  Presse(p.Slot(UiMenu5::kTactile));
  EXPECT_FALSE(demo.afficheTactile);
  EXPECT_FALSE(demo.afficheGyro);
  EXPECT_EQ(store().GetInt("useGyro"), 0);
  EXPECT_EQ(store().GetInt("testGyro"), 0) << "touch leaves the test's result";
  EXPECT_FALSE(log.Contains("----------------"));
  EXPECT_TRUE(p.Slot(UiMenu5::kCouleur)->activeSelf());
  EXPECT_TRUE(p.Slot(UiMenu5::kRetour)->activeSelf());
}

TEST_F(ModeTest, RestoringAPageThatHidNothingSaysSo) {
  Page();
  // No test has been started, so there are no hidden widgets to bring back; the call must get
  // through that and log it.
  test().AfficheTest(false);
  EXPECT_TRUE(log.Contains("Retour affiche gyro"));
}

class ImmobileTest : public ModeTest {
 protected:
  ImmobileTest() : ModeTest(Appareil::Immobile) {}
};

TEST_F(ImmobileTest, TheFirstSampleIsTheReferenceAndADifferenceOfAHundredThousandthOfADegreePasses) {
  UiMenu5& p = Page();
  Presse(p.Slot(UiMenu5::kMode));
  Presse(p.Slot(UiMenu5::kGyro));
  TestGyroMenu& t = test();
  game::Gyro::Marche = false;  // the samples below are the only ones
  // This value marks that no sample has been taken yet. The first sample replaces it and is not
  // compared, so it cannot pass the test by itself.
  t.StartTest = TestGyroMenu::kPasEchantillon;
  t.UpdateTest({0.5f, 0.5f});
  EXPECT_TRUE(TestGyroMenu::Test) << "a single sample only becomes the reference";
  EXPECT_EQ(t.StartTest, (engine::Vec2{0.5f, 0.5f}));
  // The limit itself passes: a difference of 0.000009 leaves the test running, and 0.00001 ends
  // it. The flag is static, so it is read through the class.
  t.StartTest = {0, 0};
  t.UpdateTest({0.000009f, 0});
  EXPECT_TRUE(TestGyroMenu::Test);
  t.UpdateTest({0.00001f, 0});
  EXPECT_FALSE(TestGyroMenu::Test);
}

TEST_F(ImmobileTest, ThePointerStaysWithinItsSquareAroundTheTarget) {
  UiMenu5& p = Page();
  Presse(p.Slot(UiMenu5::kMode));
  Presse(p.Slot(UiMenu5::kGyro));
  TestGyroMenu& t = test();
  const float H = eng().screen().size().y;
  const engine::Vec2 cible = engine::RectTransform::Of(*t.ImageCible).anchoredPosition();
  // A fixed seed gives the same 2000 samples on each run, so a failure at step i can be
  // reproduced.
  engine::Random::Seed(7);
  for (int i = 0; i < 2000; ++i) {
    // One sample in three reaches up to 180 either way, to drive the pointer hard against its
    // bounds; the others stay within 2, to move it about inside them.
    const float ampleur = i % 3 == 0 ? 180.0f : 2.0f;
    t.UpdateTest({engine::Random::Range(-ampleur, ampleur), engine::Random::Range(-ampleur, ampleur)});
    const engine::Vec2 q = engine::RectTransform::Of(*t.ImagePointeur).anchoredPosition();
    // The square reaches 0.07 of the height each way from the target, 50.4 pixels at 720. The
    // extra hundredth allows for float rounding.
    ASSERT_LE(std::abs(q.x - cible.x), 0.07f * H + 0.01f) << i;
    ASSERT_LE(std::abs(q.y - cible.y), 0.07f * H + 0.01f) << i;
  }
  // A steady yaw drifts it right by k x 1.5 H per degree, k the physics step x 0.07.
  engine::RectTransform::Of(*t.ImagePointeur).SetAnchoredPosition(cible);
  // The axes cross: the sample's second value moves the pointer sideways and its first moves it
  // up, so here y travels twice as far as x. The movement comes from the sample itself and not
  // from its change since the last random one.
  t.UpdateTest({0.02f, 0.01f});
  const engine::Vec2 apres = engine::RectTransform::Of(*t.ImagePointeur).anchoredPosition();
  const float k = eng().time().fixedDeltaTime * 0.07f;
  EXPECT_NEAR(apres.x - cible.x, k * 1.5f * H * 0.01f, 1e-4f);
  EXPECT_NEAR(apres.y - cible.y, k * 1.5f * H * 0.02f, 1e-4f);
}

TEST_F(ImmobileTest, TheWaitCountsRealTimeAndTheResultGameTime) {
  UiMenu5& p = Page();
  Presse(p.Slot(UiMenu5::kMode));
  Presse(p.Slot(UiMenu5::kGyro));
  // Stops game time while real time runs on, which tells the two clocks apart.
  eng().time().timeScale = 0;
  // 93 frames are 3.1 s of real time, just over the wait.
  Images(Duree(3.1));
  EXPECT_TRUE(log.Contains("TestFixe()")) << "the wait ends while the game stands still";
  // Longer than the 2 s the result is shown for, yet it stays, because none of this counts as game
  // time. Once the scale is back to 1, 2.1 s is enough to clear it.
  te.RunSeconds(3);
  EXPECT_FALSE(test().UiGyro.empty()) << "the result waits for game time";
  eng().time().timeScale = 1;
  te.RunSeconds(2.1);
  EXPECT_TRUE(test().UiGyro.empty());
}

}  // namespace
}  // namespace game_test
