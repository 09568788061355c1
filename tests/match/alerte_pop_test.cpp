// The hint pop-up: its pictures in real time, its delays in game time.
#include "play/alerte_pop.h"

#include <gtest/gtest.h>

#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_image.h"
#include "match/camera_cible.h"
#include "match/modeles_panneau.h"
#include "match/ui_jeu.h"
#include "panneau_fixture.h"
#include "play/modele_alerte.h"

namespace game_test {
namespace {

using game::AlertePop;
using testing_support::kFrame;

// Steps of this length move the sequence on by exactly one picture, which lets the tests count
// pictures in steps.
constexpr double kImage = 1.0 / 24;

class AlertePopTest : public ::testing::Test {
 protected:
  // The models must be registered before Montre spawns one. ZoomOK is static and some tests set
  // it, so each starts by clearing it.
  AlertePopTest() {
    game::ModelesPanneau::Register(te.engine());
    game::CameraCible::ZoomOK = false;
    canvas = &engine::UiBuilder::Canvas(te.engine());
  }

  // The returned reference is only good while the pop-up lives; afterwards ask `pop`, which turns
  // false once the object is gone.
  AlertePop& Montre(bool tac) {
    SceneObject* o = te->Spawn(game::ModeleAlerte::kAlerte, canvas.get());
    pop = o;
    AlertePop& a = *o->GetComponent<AlertePop>();
    a.Affiche(tac);
    return a;
  }
  // The picture shown, as an index of the sequence; -1 when none matches.
  int Image() {
    // Needs a living pop-up. Searches the sequence now in use, touch or tilt, for the sprite on
    // display.
    AlertePop& a = *pop->GetComponent<AlertePop>();
    const auto& images = a.afficheTactile ? a.imgTactile : a.imgGyro;
    const auto sprite = a.Main->GetComponent<engine::UiImage>()->sprite();
    for (std::size_t i = 0; i < images.size(); ++i)
      if (images[i] == sprite) return static_cast<int>(i);
    return -1;
  }

  testing_support::TestEngine te;
  engine::Ref<SceneObject> canvas;
  engine::Ref<SceneObject> pop;
};

TEST_F(AlertePopTest, ATouchHintPlaysOnceThenGoes) {
  AlertePop& a = Montre(true);
  ASSERT_EQ(a.imgTactile.size(), 26u);
  EXPECT_TRUE(a.Cadre->activeSelf());
  EXPECT_EQ(a.Main->name(), "Main");
  EXPECT_EQ(Image(), 0);
  // Five steps make 0.208 s, just over the 0.2 s delay, so the sixth is the first to change the
  // picture. 1 + 24 more then reach 25, the last of the 26.
  te.Step(5, kImage);  // 0.2 s of game time, then the first step
  EXPECT_EQ(Image(), 0);
  te.Step(1, kImage);
  EXPECT_EQ(Image(), 1);
  te.Step(24, kImage);
  EXPECT_EQ(Image(), 25);
  te.Step(1, kImage);  // the last picture's time, then 0.2 s more
  ASSERT_TRUE(pop);
  te.RunSeconds(0.25);
  EXPECT_FALSE(pop);
}

TEST_F(AlertePopTest, ATouchHintGoesAtOnceWhenTheAimingViewHasZoomed) {
  game::CameraCible::ZoomOK = true;
  Montre(true);
  te.RunSeconds(0.2, kImage);
  EXPECT_EQ(Image(), 0);
  // Two steps after the delay it is gone, where an unzoomed hint would still have its whole
  // sequence to play.
  te.Step(2, kImage);
  EXPECT_FALSE(pop);
}

TEST_F(AlertePopTest, ATiltHintHidesItsFrameAndIgnoresTheZoom) {
  game::CameraCible::ZoomOK = true;
  AlertePop& a = Montre(false);
  EXPECT_FALSE(a.Cadre->activeSelf());
  // 5 steps of delay and 25 of pictures: the last one shows although the view has zoomed.
  te.Step(30, kImage);
  ASSERT_TRUE(pop);
  EXPECT_EQ(Image(), 25);
  // Covers the last picture's 0.042 s and the closing delay of 0.2 s.
  te.RunSeconds(0.3, kImage);
  EXPECT_FALSE(pop);
}

TEST_F(AlertePopTest, PicturesRunInRealTimeAndDelaysInGameTime) {
  te->time().timeScale = 0;
  Montre(true);
  te.RunSeconds(3);
  EXPECT_EQ(Image(), 0);  // the delayed start waits for play
  te->time().timeScale = 1;
  // Six steps: the delay passes and the first picture change follows.
  te.RunSeconds(0.25, kImage);
  te->time().timeScale = 0;
  const int avant = Image();
  EXPECT_GE(avant, 1);
  te.Step(10, kImage);
  // With game time stopped, ten steps still bring ten pictures, from 1 to 11 for instance, capped
  // at the last index.
  EXPECT_EQ(Image(), std::min(avant + 10, 25));
  te.RunSeconds(3);
  ASSERT_TRUE(pop);  // finished, it stays until play resumes
  EXPECT_EQ(Image(), 25);
  te->time().timeScale = 1;
  te.RunSeconds(0.3);
  EXPECT_FALSE(pop);
}

TEST_F(AlertePopTest, RemovedDuringItsDelayNothingOfItRuns) {
  AlertePop& a = Montre(true);
  // Still within the opening delay, so a routine is waiting when the object goes. It must be
  // dropped with it, or it would wake up on a destroyed pop-up.
  te.Step(2);
  a.DestroyDirect();
  EXPECT_FALSE(pop);
  te.RunSeconds(2);
  EXPECT_EQ(te->routines().Count(), 0u);
}

TEST_F(AlertePopTest, ItLaysItselfOutInScreenHeights) {
  AlertePop& a = Montre(true);
  // These must match the test engine's screen. The pop-up is then 144 by 72, and its frame 1265.6
  // by 432: the width follows the screen's, less a margin taken from the height.
  const float W = 1280, H = 720;
  EXPECT_EQ(engine::RectTransform::Of(*pop).sizeDelta(), (engine::Vec2{0.2f * H, 0.1f * H}));
  EXPECT_EQ(engine::RectTransform::Of(*pop).anchoredPosition(), (engine::Vec2{0, 0.2f * H}));
  EXPECT_EQ(engine::RectTransform::Of(*a.Cadre).sizeDelta(), (engine::Vec2{W - 0.02f * H, 0.6f * H}));
  EXPECT_EQ(engine::RectTransform::Of(*a.Cadre).anchoredPosition(), (engine::Vec2{0, -0.125f * H}));
  EXPECT_EQ(engine::RectTransform::Of(*a.Fond).sizeDelta(), (engine::Vec2{0.25f * H, 0.125f * H}));
}

class AlerteMatchTest : public PanneauFixture {};

TEST_F(AlerteMatchTest, TheWrongGestureShowsOneHintAtATime) {
  Ouvre();
  principal().AfficheAlerte();
  ASSERT_TRUE(ui().AlerteInstance);
  EXPECT_TRUE(ui().AlerteInstance->GetComponent<AlertePop>()->afficheTactile);
  // Kept to tell "the same hint still there" from "replaced by a new one" after the second call.
  const engine::Ref<SceneObject> premier = ui().AlerteInstance;
  principal().AfficheAlerte();
  EXPECT_EQ(ui().AlerteInstance.get(), premier.get());
  EXPECT_EQ(eng().FindComponents<AlertePop>().size(), 1u);
  te.RunSeconds(3);  // at 30 frames a second each picture lasts two frames
  EXPECT_FALSE(ui().AlerteInstance);
  // With gyroscope control, only once the aiming view has zoomed in.
  game::Progression::UseGyro = true;
  principal().AfficheAlerte();
  EXPECT_FALSE(ui().AlerteInstance);
  game::CameraCible::ZoomOK = true;
  principal().AfficheAlerte();
  ASSERT_TRUE(ui().AlerteInstance);
  EXPECT_TRUE(ui().AlerteInstance->GetComponent<AlertePop>()->afficheGyro);
  EXPECT_EQ(ui().AlerteInstance->transform().parent()->object().name(), "CanvasCible");
}

}  // namespace
}  // namespace game_test
