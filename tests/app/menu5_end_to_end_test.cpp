// The settings page played with the mouse: every control is clicked or
// dragged and shows its change; the menu started again shows what was
// stored. The gyroscope chosen on a desktop with the simulated one, tilted
// with the arrow keys until the test passes, then touch chosen again.
#include <SDL_keycode.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/input/input_frame.h"
#include "engine/render/renderer.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "joueur_solo.h"
#include "menu/menu_principal.h"
#include "menu/test_gyro_menu.h"
#include "menu/ui_menu5.h"
#include "play/widgets.h"
#include "profile/fader.h"
#include "profile/progression.h"
#include "support/log_capture.h"

namespace app {
namespace {

using engine::SceneObject;
using game::MenuPrincipal;
using game::UiMenu5;

// Runs the menu on a portrait screen, with one player, store and log per test. Ouvre loads the
// menu scene and hands back its settings page; Glisse, Texte and Valeur then work on that page's
// slots. A page reference is good only until the next Ouvre, which loads the scene again while the
// store stays the same.
class Menu5EndToEndTest : public ::testing::Test {
 protected:
  Menu5EndToEndTest() { MenuPrincipal::FinIntro = false; }

  UiMenu5& Ouvre() {
    // The flag is static and stays true after an earlier load, so without this reset the wait
    // below could end before the new intro has played.
    MenuPrincipal::FinIntro = false;
    j.eng().LoadSceneNow(MenuPrincipal::kMenu);
    // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
    // returns a value.
    EXPECT_TRUE(j.te.RunUntil([] { return MenuPrincipal::FinIntro && !game::Fader::Fading; }, 600));
    j.te.Step(2);
    MenuPrincipal& menu = *j.eng().Find("Main")->GetComponent<MenuPrincipal>();
    menu.AfficheMenu(5);
    j.te.RunSeconds(0.5);
    return *menu.Menus[5]->GetComponent<UiMenu5>();
  }
  // Presses a slider at a fraction of its length and drags it to another.
  void Glisse(SceneObject& curseur, float fraction, float jusqua = -1) {
    // Measured once, so the press, the drag and the release all refer to the same rectangle.
    const engine::Rect r = engine::RectTransform::Of(curseur).worldRect();
    // The height is always the middle of the slider; a fraction above 1 lands beyond its right
    // end.
    auto point = [&](float f) { return engine::Vec2{r.x + r.width * f, r.y + r.height / 2}; };
    j.Souris(point(fraction), false);
    j.Souris(point(fraction), true, 2);
    // A negative target means a plain press, since 0 is a valid place to drag to. From 0 to 2.5
    // the pointer passes 0.625, 1.25, 1.875 and 2.5, and is released at that last point.
    if (jusqua >= 0)
      for (int k = 1; k <= 4; ++k) j.Souris(point(fraction + (jusqua - fraction) * k / 4.0f), true);
    j.Souris(point(jusqua >= 0 ? jusqua : fraction), false, 2);
  }
  std::string Texte(SceneObject* o) { return o->GetComponent<engine::Text>()->text(); }
  float Valeur(SceneObject* o) { return o->GetComponent<engine::Slider>()->value(); }

  JoueurSolo j{720, 1280};
  testing_support::LogCapture log;
};

TEST_F(Menu5EndToEndTest, EveryControlShowsItsChangeAndTheNextStartShowsWhatWasStored) {
  j.store().SetString("PlayerName", "Fanny");
  UiMenu5& p = Ouvre();
  j.Clique(*p.Slot(UiMenu5::kApercu1 + 2));
  j.te.RunSeconds(0.4);
  EXPECT_EQ(Texte(p.Slot(UiMenu5::kNomJeu)), "Tireur");
  EXPECT_FLOAT_EQ(Valeur(p.Slot(UiMenu5::kTir)), 0.6f);

  j.Clique(*p.Slot(UiMenu5::kApercu1 + 4));
  j.te.RunSeconds(0.4);
  Glisse(*p.Slot(UiMenu5::kPointe), 0.9f);
  // The exact value depends on where the press lands on the slider, so it is read back and kept
  // for comparison after the restart.
  const float pointe = Valeur(p.Slot(UiMenu5::kPointe));
  EXPECT_GT(pointe, 0.7f) << "the special set's gauges move";
  EXPECT_FLOAT_EQ(j.store().GetFloat("jPointe"), game::Progression::JaugePointe);

  // The drag ends two and a half lengths along, well past the right end, yet the stored choice
  // must be 1.
  Glisse(*p.Slot(UiMenu5::kCouleur), 0, 2.5f);
  EXPECT_EQ(j.store().GetInt("coulBoul"), 1);
  EXPECT_EQ(p.Slot(UiMenu5::kApercu1)->GetComponent<engine::UiImage>()->color().r, 144 / 255.0f);

  // Read rather than assumed, so the test holds whichever way the setting starts; the sprite
  // checks here and after the restart both derive from it.
  const bool vibrations = game::Progression::Vibrations;
  j.Clique(*p.Slot(UiMenu5::kVibrations));
  EXPECT_EQ(game::Progression::Vibrations, !vibrations);
  EXPECT_EQ(p.Slot(UiMenu5::kVibrations)->GetComponent<engine::UiImage>()->sprite(),
            vibrations ? p.CheckOff : p.CheckOn);

  // The two volumes go to opposite sides of the middle, so a mix-up between them would show.
  Glisse(*p.Slot(UiMenu5::kCigales), 0.25f);
  const float cigales = Valeur(p.Slot(UiMenu5::kCigales));
  EXPECT_LT(cigales, 0.5f);
  Glisse(*p.Slot(UiMenu5::kVoix), 0.75f);
  const float voix = Valeur(p.Slot(UiMenu5::kVoix));
  EXPECT_GT(voix, 0.5f);

  j.Clique(*p.Slot(UiMenu5::kLangues));
  // The language entries are children of the button and must be active before one can be clicked;
  // child 1 stores language 1.
  SceneObject* anglais = game::Enfant(p.Slot(UiMenu5::kLangues), 1);
  ASSERT_TRUE(anglais->activeInHierarchy());
  j.Clique(*anglais);
  EXPECT_EQ(j.store().GetInt("lang"), 1);
  EXPECT_EQ(Texte(p.Slot(UiMenu5::kTitre)), "Settings");

  j.Clique(*p.Slot(UiMenu5::kBoutonPerf));
  ASSERT_TRUE(p.ModePerf);
  SceneObject* rendu = game::Enfant(p.Slot(UiMenu5::kPerf), 0);
  Glisse(*rendu, 0.5f);
  // The slider counts in tenths: a value of 5 is a render scale of 0.5. The store and the renderer
  // must both hold the converted figure.
  const float echelle = Valeur(rendu) * 0.1f;
  EXPECT_LT(echelle, 0.9f);
  EXPECT_FLOAT_EQ(j.store().GetFloat("rs"), echelle);
  EXPECT_FLOAT_EQ(j.eng().GetSystem<engine::Renderer>()->renderScale(), echelle);
  // The first press on back only closes the performance panel; the second leaves the page.
  j.Clique(*p.Slot(UiMenu5::kRetour));
  EXPECT_FALSE(p.ModePerf);
  j.Clique(*p.Slot(UiMenu5::kRetour));
  j.te.Step(2);
  EXPECT_FALSE(p.object().activeSelf());

  // From here only q is used, because p belonged to the scene just replaced.
  UiMenu5& q = Ouvre();
  EXPECT_EQ(Texte(q.Slot(UiMenu5::kNomJeu)), "Special");
  EXPECT_FLOAT_EQ(Valeur(q.Slot(UiMenu5::kPointe)), pointe);
  EXPECT_FLOAT_EQ(Valeur(q.Slot(UiMenu5::kCouleur)), 1);
  EXPECT_FLOAT_EQ(Valeur(q.Slot(UiMenu5::kCigales)), cigales);
  EXPECT_FLOAT_EQ(Valeur(q.Slot(UiMenu5::kVoix)), voix);
  EXPECT_EQ(q.Slot(UiMenu5::kVibrations)->GetComponent<engine::UiImage>()->sprite(),
            vibrations ? q.CheckOff : q.CheckOn);
  q.RetourPerformances();
  EXPECT_FLOAT_EQ(Valeur(game::Enfant(q.Slot(UiMenu5::kPerf), 0)) * 0.1f, echelle);
}

TEST_F(Menu5EndToEndTest, TheSimulatedGyroscopeTiltedWithTheArrowKeysPassesTheTest) {
  j.store().SetString("PlayerName", "Fanny");
  // Set before the menu loads, so the gyroscope is already there when the page opens and when it
  // is chosen.
  j.eng().GetSystem<engine::Input>()->gyro().SetSimulated(true);
  UiMenu5& p = Ouvre();
  j.Clique(*p.Slot(UiMenu5::kMode));
  ASSERT_TRUE(p.Slot(UiMenu5::kGyro)->activeSelf());
  j.Clique(*p.Slot(UiMenu5::kGyro));
  auto& test = *p.object().GetComponent<game::TestGyroMenu>();
  ASSERT_TRUE(test.ImagePointeur);
  const engine::Vec2 depart = engine::RectTransform::Of(*test.ImagePointeur).anchoredPosition();
  engine::InputFrame f;
  f.mousePosition = {10, 10};
  // Both keys are held together because each drives one axis: left the yaw, up the pitch.
  f.keys = {SDLK_LEFT, SDLK_UP};
  // The hold lasts exactly as many frames as the steps that follow, so the tilt never lapses
  // before the pointer is measured.
  j.script->Hold(f, 20);
  j.te.Step(20);
  // Checked again before it is dereferenced, as the test has been running meanwhile.
  ASSERT_TRUE(test.ImagePointeur);
  const engine::Vec2 arrivee = engine::RectTransform::Of(*test.ImagePointeur).anchoredPosition();
  EXPECT_NE(arrivee.x, depart.x) << "the yaw moves the pointer across";
  EXPECT_NE(arrivee.y, depart.y) << "the pitch moves it up or down";
  EXPECT_TRUE(log.Contains("TEST OK"));
  f.keys.clear();
  j.script->Hold(f, 1);
  // Leaves time for the passed test to finish and the page to take up the new mode; only then are
  // the stored result and the label read.
  j.te.RunSeconds(5.5);
  EXPECT_EQ(j.store().GetInt("testGyro"), 1);
  EXPECT_EQ(Texte(game::Enfant(p.Slot(UiMenu5::kMode), 0)), "Mode gyroscope");

  j.Clique(*p.Slot(UiMenu5::kMode));
  j.Clique(*p.Slot(UiMenu5::kTactile));
  EXPECT_EQ(j.store().GetInt("useGyro"), 0);
  EXPECT_EQ(Texte(game::Enfant(p.Slot(UiMenu5::kMode), 0)), "Mode tactile");
}

}  // namespace
}  // namespace app
