// The training screen's menu played with clicks on its real buttons: each
// trial and the full series in each kind, the rules page and back, the
// shooting/pointing switch, the pause and its ways on, the hint pop-up, and
// the layout on three screen shapes.
#include "training/eui.h"

#include <gtest/gtest.h>

#include <string>

#include "ecran_fixture.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_image.h"
#include "profile/fader.h"
#include "training/e_cam_cible.h"
#include "training/canevas_entrainement.h"

namespace game_test {
namespace {

using engine::SceneObject;
using engine::Vec2;
using Mode = ELogic::Mode;

class EUITest : public EcranFixture {
 protected:
  // The icon is the image on the button's first child. A raw pointer is returned so that tests
  // compare which sprite is shown, not what it looks like.
  const engine::Sprite* Icone(int i) {
    return Sous(DuMenu(EUI::kEpreuve1 + i), 0)->GetComponent<engine::UiImage>()->sprite().get();
  }
  // Only the training menu shows on the screen.
  void ExpectMenuSeul() {
    EXPECT_TRUE(Visible(Partie(EUI::kMenu)));
    // The range begins at kCompteur, so the menu lies outside it. A screen child numbered below
    // kCompteur is not covered here and needs a check of its own.
    for (int i = EUI::kCompteur; i < EUI::kEnfants; ++i) EXPECT_FALSE(Visible(Partie(i))) << "screen child " << i;
    // The overhead view is a camera of the scene, not a child of the screen, so the loop above
    // cannot see it.
    EXPECT_FALSE(logic().CameraPlan->GetComponent<engine::Camera>()->enabled()) << "no overhead view";
  }
  // The new scene's number alone is not enough: the fade must be over too. The wait gives up after
  // 200 frames and returns false.
  bool AttendsScene(int n) {
    return te.RunUntil([&] { return eng().activeScene().number == n && !game::Fader::Fading; }, 200);
  }
};

TEST_F(EUITest, TheScreenOpensOnItsMenuInShooting) {
  // Tir is static and outlives a scene, so it is set to pointing here to prove that opening the
  // screen puts it back to shooting.
  ELogic::Tir = false;
  Ouvre();
  ExpectMenuSeul();
  EXPECT_TRUE(ELogic::Tir);
  // The log line shows that the kind was set through the switch itself, which also updates icons
  // and tabs.
  EXPECT_TRUE(log.Contains("SwitchTirePointe tir:True"));
  EXPECT_EQ(TexteDe(DuMenu(EUI::kTitre)), "Entrainement");
  EXPECT_EQ(TexteDe(DuMenu(EUI::kSousTitre)), "Epreuves");
  EXPECT_EQ(TexteDe(Sous(DuMenu(EUI::kTout), 0)), "Tout");
  EXPECT_EQ(TexteDe(Sous(DuMenu(EUI::kTir), 0)), "Tir");
  EXPECT_EQ(TexteDe(Sous(DuMenu(EUI::kPointe), 0)), "Pointe");
  EXPECT_FALSE(Visible(DuMenu(EUI::kPageRegles)));
  // The controller stays paused behind the menu, so no throw is laid out until a trial is chosen.
  EXPECT_EQ(logic().etat, Etat::Pause);
  EXPECT_FALSE(log.HasLevel(engine::LogLevel::Error)) << "every part of the screen is there";
}

TEST_F(EUITest, EachTrialButtonStartsItsSeriesInTheChosenKind) {
  for (const bool tir : {true, false})
    for (int bouton = 0; bouton <= 5; ++bouton) {
      // Names the kind and the button in each failure, as the checks below run twelve times.
      SCOPED_TRACE(std::string(tir ? "shooting" : "pointing") + ", button " + std::to_string(bouton));
      Ouvre();
      // Without this the log would still hold the lines of the opening and of earlier passes.
      log.Clear();
      // The screen opens in shooting, so a lone click on the shooting button would prove nothing.
      // Going through the other kind makes the second click a real change in both passes.
      ASSERT_TRUE(Clique(DuMenu(tir ? EUI::kPointe : EUI::kTir)));  // the other kind first, then back
      ASSERT_TRUE(Clique(DuMenu(tir ? EUI::kTir : EUI::kPointe)));
      ASSERT_TRUE(Clique(DuMenu(EUI::kEpreuve1 + bouton)));
      EXPECT_TRUE(log.Contains("clic " + std::to_string(bouton)));
      EXPECT_EQ(ELogic::Tir, tir);
      // A button's value is cast directly to the controller's Mode, so the order of the buttons
      // and that of the enum must stay the same.
      EXPECT_EQ(logic().mode, static_cast<Mode>(bouton));
      // Avant means that the controller has left its pause and the first throw is being prepared.
      EXPECT_EQ(logic().etat, Etat::Avant);
      EXPECT_FALSE(Visible(Partie(EUI::kMenu)));
      for (const int p : {EUI::kJeu, EUI::kCompteur, EUI::kCadrePlan, EUI::kBoutonPause})
        EXPECT_TRUE(Visible(Partie(p))) << "screen child " << p;
      EXPECT_TRUE(logic().CameraPlan->GetComponent<engine::Camera>()->enabled());
      for (int c = 0; c < 4; ++c) {
        EXPECT_EQ(TexteDe(Sous(Sous(Partie(EUI::kCompteur), 2 + c), 1)), "-");
        EXPECT_EQ(TexteDe(Sous(Sous(Partie(EUI::kCompteur), 2 + c), 2)), "-");
      }
    }
}

TEST_F(EUITest, TheSwitchChangesTheIconsAndTheButtonSizes) {
  Ouvre();
  const float H = 720;
  const float P = Taille(DuMenu(EUI::kInterieur)).x;
  // The screen opens in shooting, so this order makes each click a change and covers both
  // directions.
  for (const bool tir : {false, true, false}) {
    SCOPED_TRACE(tir);
    ASSERT_TRUE(Clique(DuMenu(tir ? EUI::kTir : EUI::kPointe)));
    EXPECT_EQ(ELogic::Tir, tir);
    for (int i = 0; i < 5; ++i)
      EXPECT_EQ(Icone(i), (tir ? ui().EpreuvesTir : ui().EpreuvesPointe)[static_cast<std::size_t>(i)].get()) << i;
    SceneObject* choisi = DuMenu(tir ? EUI::kTir : EUI::kPointe);
    SceneObject* autre = DuMenu(tir ? EUI::kPointe : EUI::kTir);
    // The chosen tab is half the inner width and 0.07 of the height, 50.4 at 720. The other is 7.2
    // narrower and 7.2 lower, which makes the choice visible.
    EXPECT_NEAR(Taille(choisi).x, P / 2, 1e-3f);
    EXPECT_NEAR(Taille(choisi).y, 0.07f * H, 1e-3f);
    EXPECT_NEAR(Taille(autre).x, P / 2 - 0.01f * H, 1e-3f);
    EXPECT_NEAR(Taille(autre).y, 0.06f * H, 1e-3f);
    EXPECT_NEAR(Position(choisi).y, 0.3f * H, 1e-3f) << "positions stay";
    EXPECT_EQ(choisi->GetComponent<engine::UiImage>()->sprite(), ui().ongletChoisi);
    EXPECT_EQ(autre->GetComponent<engine::UiImage>()->sprite(), ui().ongletAutre);
  }
  // Guards the icon checks above: if both sets began with the same sprite, they could pass for it
  // without any switch.
  EXPECT_NE(ui().EpreuvesTir[0], ui().EpreuvesPointe[0]);
}

TEST_F(EUITest, TheRulesPageOpensAndClosesAndBackLeavesForTheMainMenu) {
  Ouvre();
  const float H = 720;
  ASSERT_TRUE(Clique(DuMenu(EUI::kRegles)));
  EXPECT_TRUE(ui().AfficheRegle);
  // With the page open, only the children up to the title, the back button and the page itself may
  // show. Every other menu child must be hidden.
  for (int i = 0; i < EUI::kEnfantsMenu; ++i)
    EXPECT_EQ(Visible(DuMenu(i)), i <= EUI::kTitre || i == EUI::kRetour || i == EUI::kPageRegles) << "menu child " << i;
  // The inner frame grows from 0.41 to 0.72 of the height, 295.2 to 518.4 at 720, to hold the
  // page.
  EXPECT_NEAR(Taille(DuMenu(EUI::kInterieur)).y, 0.72f * H, 1e-3f);
  EXPECT_NEAR(Position(DuMenu(EUI::kInterieur)).y, 0.03f * H, 1e-3f);
  EXPECT_NE(TexteDe(Sous(Sous(DuMenu(EUI::kPageRegles), 0), 0)).find("Mode pointe"), std::string::npos);
  // The rules button is hidden with the page open; its value changes nothing then.
  log.Clear();
  ui().Clic(6);
  EXPECT_TRUE(log.Contains("??"));
  EXPECT_TRUE(ui().AfficheRegle);

  // The back button has two roles: with the page open it only closes it, and with the page closed
  // it leaves the scene.
  ASSERT_TRUE(Clique(DuMenu(EUI::kRetour)));
  EXPECT_FALSE(ui().AfficheRegle);
  EXPECT_FALSE(Visible(DuMenu(EUI::kPageRegles)));
  for (int i = 0; i < EUI::kEnfantsMenu; ++i) {
    if (i == EUI::kPageRegles) continue;
    EXPECT_TRUE(Visible(DuMenu(i))) << "menu child " << i;
  }
  EXPECT_NEAR(Taille(DuMenu(EUI::kInterieur)).y, 0.41f * H, 1e-3f);
  // Gives a scene change begun by mistake some frames in which to show itself.
  te.Step(10);
  EXPECT_EQ(eng().activeScene().number, game::SceneEntrainement::kNumero) << "closing the page stays";

  // Time is stopped on purpose, to show that leaving sets the scale back to 1. A stopped clock
  // would otherwise be carried into the next scene.
  eng().time().timeScale = 0;
  ASSERT_TRUE(Clique(DuMenu(EUI::kRetour)));
  EXPECT_TRUE(log.Contains("Load => 2 "));
  EXPECT_EQ(eng().time().timeScale, 1);
  EXPECT_TRUE(AttendsScene(2));
}

TEST_F(EUITest, ValuesOutsideTheMenusOnlyLogAndClick) {
  Ouvre();
  // One value below the range, one just past 9, the pointing button's, and one far beyond.
  for (const int v : {-1, 10, 42}) {
    SCOPED_TRACE(v);
    log.Clear();
    ui().Clic(v);
    EXPECT_TRUE(log.Contains("clic " + std::to_string(v)));
    EXPECT_EQ(logic().etat, Etat::Pause);
    EXPECT_TRUE(ELogic::Tir);
    ExpectMenuSeul();
  }
  // A load could take effect some frames after the click, so the scene is checked only after a
  // short wait.
  te.Step(10);
  EXPECT_EQ(eng().activeScene().number, game::SceneEntrainement::kNumero);
}

TEST_F(EUITest, ThePauseButtonPausesAndThePausesWaysLeadBackOrOut) {
  Ouvre();
  ASSERT_TRUE(Clique(DuMenu(EUI::kEpreuve1 + 1)));
  // The balls are left to come to rest before time is stopped.
  ASSERT_TRUE(AttendsRepos());
  ASSERT_TRUE(Clique(Partie(EUI::kBoutonPause)));
  EXPECT_EQ(logic().etat, Etat::Pause);
  EXPECT_EQ(eng().time().timeScale, 0);
  EXPECT_TRUE(Visible(Partie(EUI::kPause)));
  // The pause hides the game's parts, but it must not bring up the training menu either.
  for (const int p : {EUI::kJeu, EUI::kCompteur, EUI::kCadrePlan, EUI::kBoutonPause, EUI::kMenu})
    EXPECT_FALSE(Visible(Partie(p))) << "screen child " << p;
  EXPECT_EQ(TexteDe(Sous(Partie(EUI::kPause), EUI::kPauseTitre)), "Pause");

  ASSERT_TRUE(Clique(Sous(Partie(EUI::kPause), EUI::kContinuer)));
  // Continuing returns to the state that the pause interrupted, not to a new series.
  EXPECT_EQ(logic().etat, Etat::Avant);
  EXPECT_EQ(eng().time().timeScale, 1);
  EXPECT_FALSE(Visible(Partie(EUI::kPause)));
  EXPECT_TRUE(Visible(Partie(EUI::kBoutonPause)));

  // Quit: back to the menu with time still stopped, and from there out of the scene.
  ASSERT_TRUE(Clique(Partie(EUI::kBoutonPause)));
  ASSERT_TRUE(Clique(Sous(Partie(EUI::kPause), EUI::kQuitter)));
  EXPECT_EQ(logic().etat, Etat::Pause);
  // Quitting leaves the scale at 0, so the menu has to work with time stopped. The back button
  // then has to start the clock again to get out.
  EXPECT_EQ(eng().time().timeScale, 0);
  EXPECT_FALSE(Visible(Partie(EUI::kJeu)));
  ExpectMenuSeul();
  // The thrown and laid-out balls are removed on quitting, so a series started later from the menu
  // does not find them in its way.
  EXPECT_TRUE(eng().FindAllWithTag("blanche").empty());
  ASSERT_TRUE(Clique(DuMenu(EUI::kRetour)));
  EXPECT_TRUE(AttendsScene(2));
}

TEST_F(EUITest, ThePausesTutorialButtonLeavesForTheTutorial) {
  // An empty scene under number 5 gives the tutorial button somewhere to go, so the change of
  // scene can be observed.
  eng().scenes().Register(5, "tuto", [](engine::Engine&) {});
  Ouvre();
  ASSERT_TRUE(Clique(DuMenu(EUI::kTout)));
  ASSERT_TRUE(Clique(Partie(EUI::kBoutonPause)));
  ASSERT_TRUE(Clique(Sous(Partie(EUI::kPause), EUI::kTuto)));
  EXPECT_TRUE(log.Contains("RetourBoutonTuto"));
  EXPECT_EQ(eng().time().timeScale, 1);
  EXPECT_TRUE(AttendsScene(5));
}

TEST_F(EUITest, TheHintGoesOnTheCanvasOfTheControlInUseAndLeavesByItself) {
  for (const bool gyro : {false, true}) {
    SCOPED_TRACE(gyro);
    // The choice is stored as an int and read at the screen's start, so it must be written before
    // Ouvre.
    store().SetInt("useGyro", gyro ? 1 : 0);
    Ouvre();
    ASSERT_EQ(game::Progression::UseGyro, gyro);
    ui().MontreAlerte();
    ASSERT_TRUE(ui().AlerteAffichee());
    // With the gyro the hint hangs under canVise, without it under can.
    EXPECT_EQ(ui().AlerteInstance->transform().parent(), &(gyro ? ui().canVise : ui().can)->transform());
    EXPECT_TRUE(log.Contains(std::string("Montre alerte , gyro ") + (gyro ? "True" : "False")));
    EXPECT_TRUE(te.RunUntil([&] { return !ui().AlerteAffichee(); }, 200)) << "it removes itself";
  }
  // Removed at once on demand; nothing to remove is no fault.
  ui().MontreAlerte();
  ui().DestroyAlerte();
  EXPECT_FALSE(ui().AlerteAffichee());
  // The second call finds no hint and must simply return.
  ui().DestroyAlerte();
}

// The aiming camera takes the stored control choice when the screen starts,
// whatever an earlier scene left in memory.
TEST_F(EUITest, TheAimingCameraTakesTheStoredControlChoice) {
  for (const bool gyro : {false, true}) {
    SCOPED_TRACE(gyro);
    store().SetInt("useGyro", gyro ? 1 : 0);
    // Memory is given the opposite of the store, so the camera can end up right only if the stored
    // value is loaded before the camera receives it.
    game::Progression::UseGyro = !gyro;
    Ouvre();
    EXPECT_EQ(ui().CamCible->GetComponent<game::ECamCible>()->useGyro, gyro);
  }
}

TEST_F(EUITest, AMissingPartIsNamedAndTheRestStillWorks) {
  // Ouvre cannot be used here: the parts have to go after the scene is loaded but before the steps
  // that run the screen's start.
  eng().screen().SetSize({1280, 720});
  eng().LoadSceneNow(game::SceneEntrainement::kNumero);
  // Before the screen's start: the pointing button and the new-record panel go.
  EUI& e = *eng().FindComponent<EUI>();
  // Destroyed at once and not at the end of a frame, so that the start already finds the part
  // gone.
  eng().DestroyImmediate(*e.DuMenu(EUI::kPointe));
  eng().DestroyImmediate(*e.Partie(EUI::kRecord));
  te.Step(2);
  EXPECT_TRUE(log.Contains("EUI: training menu has no child 16"));
  EXPECT_TRUE(log.Contains("EUI: screen has no child 7"));
  // A missing panel also leaves its own children unfound, so it is reported at both levels.
  EXPECT_TRUE(log.Contains("EUI: new-record panel has no child 0"));
  // The pointing button no longer exists, so its value 9 is passed directly. The kind must change
  // even without a tab to resize.
  ui().Clic(9);
  EXPECT_FALSE(ELogic::Tir);
  ASSERT_TRUE(Clique(DuMenu(EUI::kEpreuve1)));
  EXPECT_EQ(logic().etat, Etat::Avant);
}

// The widths and places that the screen's shape decides, and texts within their caps.
TEST_F(EUITest, TheLayoutFollowsTheScreensShape) {
  struct Forme {
    float w, h;
  };
  // A landscape, a portrait and an exact 2:1 screen. Most widths follow W and most heights follow
  // H, so a mix-up between them shows on at least one shape.
  for (const Forme f : {Forme{1280, 720}, Forme{720, 1280}, Forme{1440, 720}}) {
    SCOPED_TRACE(std::to_string(f.w) + "x" + std::to_string(f.h));
    Ouvre(f.w, f.h);
    const float W = f.w, H = f.h, T = game::CanevasEntrainement::kTailleMenu;
    // At 1280x720, B is 640 - 57.6 = 582.4 and Wb is 1280 - 14.4 = 1265.6. The margins are
    // fractions of the height on every shape.
    const float Wm = W - (1 - T) * H, B = W / 2 - 0.08f * H, P = Wm - 0.06f * H, Wb = W - 0.02f * H;
    // The caps follow the mean of width and height and are cut to whole sizes: at 1440x720 the
    // mean is 1080, so 45.36 gives 45 and 43.2 gives 43.
    const int c1 = static_cast<int>((W + H) / 2 * 0.042f), c2 = static_cast<int>((W + H) / 2 * 0.04f);
    auto taille = [](SceneObject* o, Vec2 t) {
      EXPECT_NEAR(Taille(o).x, t.x, 1e-2f) << o->name();
      EXPECT_NEAR(Taille(o).y, t.y, 1e-2f) << o->name();
    };
    auto position = [](SceneObject* o, Vec2 p) {
      EXPECT_NEAR(Position(o).x, p.x, 1e-2f) << o->name();
      EXPECT_NEAR(Position(o).y, p.y, 1e-2f) << o->name();
    };
    taille(Partie(EUI::kMenu), {Wm, T * H});
    taille(DuMenu(EUI::kInterieur), {P, 0.41f * H});
    for (int i = 0; i < 6; ++i) taille(DuMenu(EUI::kEpreuve1 + i), {B, 0.1f * H});
    // Two columns of width B centred at B/2 + 0.005 H on either side leave a gap of 0.01 H between
    // them. Button 1 is on the right, button 4 on the left.
    position(DuMenu(EUI::kEpreuve1 + 1), {B / 2 + 0.005f * H, 0.15f * H});
    position(DuMenu(EUI::kEpreuve1 + 4), {-(B / 2 + 0.005f * H), -0.07f * H});
    taille(Sous(DuMenu(EUI::kEpreuve1 + 4), 0), {0.125f * H, 0.08f * H});
    taille(DuMenu(EUI::kRetour), {W / 2, 0.07f * H});
    position(DuMenu(EUI::kRetour), {0, -0.39f * H});
    taille(DuMenu(EUI::kPageRegles), {Wm - 0.1f * H, 0.7f * H});
    // The offset is minus half the page's width, which puts this child at the page's left edge.
    position(Sous(DuMenu(EUI::kPageRegles), 0), {-(Wm - 0.1f * H) / 2, 0});
    // Each tab takes half of P, so their centres lie a quarter of P from the middle.
    position(DuMenu(EUI::kPointe), {P / 4, 0.3f * H});
    SceneObject* compteur = Partie(EUI::kCompteur);
    taille(Sous(compteur, 0), {Wb, 0.12f * H});
    for (int c = 0; c < 4; ++c) {
      taille(Sous(Sous(compteur, 2 + c), 0), {Wb / 4, 0.12f * H});
      // Centres at -3, -1, 1 and 3 eighths of Wb: four cells of Wb / 4 side by side fill the board
      // exactly.
      position(Sous(Sous(compteur, 2 + c), 1), {(-3 + 2 * c) * Wb / 8, 0.44f * H});
      position(Sous(Sous(compteur, 2 + c), 2), {(-3 + 2 * c) * Wb / 8, 0.39f * H});
    }
    taille(Sous(Partie(EUI::kResultats), 0), {W - 0.1f * H, 0.6f * H});
    taille(Sous(Partie(EUI::kRecord), 5), {W / 2, 0.07f * H});
    // Measured from the left edge, so the frame keeps its distance to that edge on any width: at
    // 1280x720, -640 + 79.2 = -560.8.
    position(Partie(EUI::kCadrePlan), {-W / 2 + 0.11f * H, -0.39f * H});
    position(Partie(EUI::kBoutonPause), {-W / 2 + 0.04f * H, -0.26f * H});
    taille(Sous(Partie(EUI::kPause), EUI::kPauseFond), {0.3f * H, 0.65f * H});
    position(Sous(Partie(EUI::kPause), EUI::kQuitter), {0, -0.26f * H});
    // At 2:1, W / 2 equals H, so B and Wb become plain multiples of H. This checks the formulas
    // above against fixed numbers.
    if (W == 2 * H) {
      EXPECT_NEAR(B, 0.92f * H, 1e-2f);
      EXPECT_NEAR(Wb, 1.98f * H, 1e-2f);
    }

    // The menu's texts: within their caps, inside their boxes, on the screen.
    te.Step();
    struct Cap {
      SceneObject* o;
      int cap;
    };
    const Cap caps[] = {{DuMenu(EUI::kTitre), c1},          {DuMenu(EUI::kSousTitre), c1},
                        {Sous(DuMenu(EUI::kTout), 0), c1},  {Sous(DuMenu(EUI::kRegles), 0), c1},
                        {Sous(DuMenu(EUI::kRetour), 0), c1}, {Sous(DuMenu(EUI::kTir), 0), c2},
                        {Sous(DuMenu(EUI::kPointe), 0), c2}};
    for (const Cap& c : caps) {
      auto& t = *c.o->GetComponent<engine::Text>();
      EXPECT_TRUE(t.bestFit()) << t.text();
      EXPECT_EQ(t.bestFitMaxSize(), c.cap) << t.text();
      // Best fit may choose a smaller size to stay inside the box, but never one above the cap.
      EXPECT_LE(t.fontSizeUsed(), c.cap) << t.text();
      const engine::Rect boite = engine::RectTransform::Of(*c.o).rect(), bloc = t.blockRect();
      // One unit of slack on each side's length, as the text block need not match the box to the
      // fraction.
      EXPECT_LE(bloc.width, boite.width + 1) << t.text();
      EXPECT_LE(bloc.height, boite.height + 1) << t.text();
    }
    const engine::Rect ecran{0, 0, W, H};
    for (int i = 0; i < EUI::kEnfantsMenu; ++i) {
      const engine::Rect r = engine::RectTransform::Of(*DuMenu(i)).worldRect();
      // Two opposite corners inside the screen are enough, since the rectangles are upright.
      EXPECT_TRUE(ecran.Contains({r.x, r.y}) && ecran.Contains({r.x + r.width, r.y + r.height})) << "menu child " << i;
    }
  }
}

}  // namespace
}  // namespace game_test
