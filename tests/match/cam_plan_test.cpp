// The overhead camera on the solo scene: its viewports, enlarging and
// shrinking, the reframing sizes, panning limits, following the jack and the
// line from the best ball.
#include "match/cam_plan.h"

#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "match/camera_cible.h"
#include "solo_fixture.h"

namespace game_test {
namespace {

using engine::Vec2;
using engine::Vec3;
using game::CamPlan;
using game::CameraCible;
using game::Progression;

// Drives CamPlan through its public calls on a running solo match, then reads back the camera, the
// widgets and the static flags. A test starts the scene with DemarreSur or Demarre, taps with Clic
// or calls Recadre, Move or SetFleche, and steps frames before looking at what takes time to
// settle. Flags such as CamPlanOn, UpdateRecadre, Vise and Pause are static and outlive a scene,
// so tests that raise them by hand also have to put them back or rely on the next start to clear
// them.
class CamPlanTest : public SoloFixture {
 protected:
  // A tap is refused while Vise is true, so a value left by an earlier test would block the zooms
  // here.
  CamPlanTest() { CameraCible::Vise = false; }

  // The scene on a screen of that size, once the first jack is in hand.
  void DemarreSur(Vec2 ecran) {
    // The size is set before the scene starts, so the first layout is already made for it.
    eng().screen().SetSize(ecran);
    Demarre();
    // A failed assertion here leaves only this helper; the calling test goes on.
    ASSERT_TRUE(AttendsEnMain("Coch"));
  }
  // Looked up on each call, so a test that starts the scene twice does not keep the first one's
  // object.
  CamPlan& plan() { return *eng().FindComponent<CamPlan>(); }
  engine::Camera& camera() { return *CamPlan::cam; }
  engine::Rect Vue() { return camera().pixelRect(); }
  static void ExpectRect(engine::Rect r, engine::Rect attendu) {
    EXPECT_NEAR(r.x, attendu.x, 1e-3f);
    EXPECT_NEAR(r.y, attendu.y, 1e-3f);
    EXPECT_NEAR(r.width, attendu.width, 1e-3f);
    EXPECT_NEAR(r.height, attendu.height, 1e-3f);
  }
  void Clic() {
    plan().Clic();
    // Waits past the end of the size change; a tap during it would be ignored.
    te.RunSeconds(CamPlan::kDuree + 0.1);
  }
};

TEST_F(CamPlanTest, MinimapAndLargeViewAreFractionsOfTheScreen) {
  for (const Vec2 ecran : {Vec2{1280, 720}, Vec2{2400, 1080}}) {
    SCOPED_TRACE(ecran.x);
    DemarreSur(ecran);
    const float W = ecran.x, H = ecran.y;
    // At 1280 x 720 the minimap is a 129.6 pixel square 14.4 from the corner, and the large view
    // is 1251.2 x 540 at (14.4, 165.6), ending 14.4 below the top. Petit and Grand are compared
    // exactly, so a change in how CamPlan rounds them shows up here.
    const engine::Rect petit{0.02f * H, 0.02f * H, 0.18f * H, 0.18f * H};
    const engine::Rect grand{0.02f * H, 0.23f * H, W - 0.04f * H, 0.75f * H};
    EXPECT_EQ(plan().Petit, petit);
    EXPECT_EQ(plan().Grand, grand);
    ExpectRect(Vue(), petit);
    // The frame hugs the viewport by 0.01 H.
    const auto& fond = engine::RectTransform::Of(*plan().Fond);
    // 0.18 H plus 0.01 H on both sides gives 0.2 H; enlarged, W - 0.04 H becomes W - 0.02 H.
    EXPECT_NEAR(fond.sizeDelta().x, 0.2f * H, 1e-3f);
    EXPECT_NEAR(fond.anchoredPosition().x, 0.01f * H, 1e-3f);

    Clic();
    EXPECT_TRUE(CamPlan::CamPlanOn);
    EXPECT_FALSE(CamPlan::CamPlanZoom);
    EXPECT_TRUE(CamPlan::Mask);
    ExpectRect(Vue(), grand);
    EXPECT_NEAR(fond.sizeDelta().x, W - 0.02f * H, 1e-2f);
    EXPECT_NEAR(fond.anchoredPosition().y, 0.22f * H, 1e-2f);
    EXPECT_TRUE(plan().Fond2->activeSelf());
    EXPECT_FALSE(ui().UIScoreBlanc[0]->activeSelf());  // masked while enlarged
    ASSERT_TRUE(plan().ToggleUI->activeSelf());
    const auto& toggle = engine::RectTransform::Of(*plan().ToggleUI);
    EXPECT_NEAR(toggle.anchoredPosition().x, 0.12f * H - 0.5f * W, 1e-3f);
    EXPECT_NEAR(toggle.anchoredPosition().y, 0.325f * H, 1e-3f);
    EXPECT_NEAR(plan().TargetSize, 0.7f, 1e-6f);

    Clic();
    EXPECT_FALSE(CamPlan::CamPlanOn);
    EXPECT_FALSE(CamPlan::Mask);
    ExpectRect(Vue(), petit);
    EXPECT_FALSE(plan().Fond2->activeSelf());
    EXPECT_NEAR(plan().TargetSize, 0.3f, 1e-6f);
    // Mask is already false; the score widgets get two frames to show again.
    te.Step(2);
    EXPECT_TRUE(ui().UIScoreBlanc[0]->activeSelf());
  }
}

TEST_F(CamPlanTest, ANewMatchStartsWithTheMinimapAndNoReframing) {
  // As a match cut short in the enlarged view, mid-reframing, leaves them.
  CamPlan::CamPlanOn = CamPlan::CamPlanZoom = CamPlan::Mask = CamPlan::UpdateRecadre = true;
  Demarre();
  EXPECT_FALSE(CamPlan::CamPlanOn);
  EXPECT_FALSE(CamPlan::CamPlanZoom);
  EXPECT_FALSE(CamPlan::Mask);
  EXPECT_FALSE(CamPlan::UpdateRecadre);
}

TEST_F(CamPlanTest, TheZoomRunsOverItsDurationAndIgnoresTapsMeanwhile) {
  DemarreSur({1280, 720});
  // Called without the helper's wait, so that the view can be caught between its two sizes.
  plan().Clic();
  EXPECT_TRUE(CamPlan::CamPlanZoom);
  te.RunSeconds(0.15);
  const float mi = Vue().height;
  EXPECT_GT(mi, 0.18f * 720);
  EXPECT_LT(mi, 0.75f * 720);
  plan().Clic();  // ignored: a size change is running
  te.RunSeconds(0.25);
  EXPECT_TRUE(CamPlan::CamPlanOn);
  ExpectRect(Vue(), plan().Grand);
}

TEST_F(CamPlanTest, NoZoomWhileAimingOrPausedButTheOptionIsHidden) {
  DemarreSur({1280, 720});
  for (const int cas : {0, 1}) {
    (cas == 0 ? CameraCible::Vise : game::Message::Pause) = true;
    // Both are shown first, so finding them inactive proves that the refused tap hid them.
    plan().ToggleUI->SetActive(true);
    plan().UIFond->SetActive(true);
    Clic();
    EXPECT_FALSE(CamPlan::CamPlanOn);
    EXPECT_FALSE(CamPlan::Mask);
    ExpectRect(Vue(), plan().Petit);
    EXPECT_FALSE(plan().ToggleUI->activeSelf());
    EXPECT_FALSE(plan().UIFond->activeSelf());
    // Clears both flags, so the second case tests the pause alone and nothing leaks into later
    // tests.
    CameraCible::Vise = game::Message::Pause = false;
  }
}

TEST_F(CamPlanTest, ReframingSizeFollowsTheSpreadOfTheBestBalls) {
  DemarreSur({1280, 720});
  struct Cas {
    float distance, petit, grand;
  };
  // The sizes fit 1.7 times the distance, held within 0.3 to 0.5 on the minimap and to at least
  // 0.7 enlarged: 0.25 gives 0.425 or 0.7, and 1.0 gives 0.5 or 1.7. A distance of -1 gets the
  // lower bounds.
  for (const Cas c : {Cas{0.1f, 0.3f, 0.7f}, Cas{0.25f, 0.425f, 0.7f}, Cas{1.0f, 0.5f, 1.7f}, Cas{-1, 0.3f, 0.7f}}) {
    SCOPED_TRACE(c.distance);
    for (const bool grand : {false, true}) {
      CamPlan::CamPlanOn = grand;
      CamPlan::UpdateRecadre = false;
      plan().Recadre(c.distance);
      EXPECT_NEAR(plan().TargetSize, grand ? c.grand : c.petit, 1e-5f);
      EXPECT_TRUE(CamPlan::UpdateRecadre);
    }
  }
  CamPlan::CamPlanOn = false;
  // The size eases at SpeedRecadre units per second, only while reframing.
  camera().orthographicSize = 0.3f;
  plan().Recadre(0.25f);
  te.Step(1);
  EXPECT_NEAR(camera().orthographicSize, 0.3f + plan().SpeedRecadre * testing_support::kFrame, 1e-4f);
  te.RunSeconds(1);
  // The easing stops on the target without overshooting.
  EXPECT_NEAR(camera().orthographicSize, 0.425f, 1e-5f);
  CamPlan::UpdateRecadre = false;
  plan().TargetSize = 0.3f;
  te.Step(3);
  EXPECT_NEAR(camera().orthographicSize, 0.425f, 1e-5f);
}

TEST_F(CamPlanTest, PanningStopsAtTheCourtsEdges) {
  DemarreSur({1280, 720});
  Clic();
  // Size and target are made equal with reframing off, so the limits below stay fixed while
  // panning.
  camera().orthographicSize = 0.7f;
  CamPlan::UpdateRecadre = false;
  plan().TargetSize = 0.7f;
  const float s = 0.7f, a = camera().aspect();
  // Dividing by Vitesse cancels its sign and scale: 100 * pas asks for 100 units, far beyond the
  // court in either direction.
  const float pas = 1 / (plan().Vitesse * 0.001f);  // pixels per unit
  plan().Move({100 * pas, 100 * pas});
  Vec3 p = camera().transform().position();
  EXPECT_NEAR(p.x, 2.025f - s * a, 1e-4f);
  // The limit applies to the view's edge, not its centre: with a half-height of 0.7, z stays
  // within 0.7 and 7.225.
  EXPECT_NEAR(p.z, 7.925f - s, 1e-4f);
  EXPECT_NEAR(p.y, 1, 1e-6f);
  plan().Move({-100 * pas, -100 * pas});
  p = camera().transform().position();
  EXPECT_NEAR(p.x, s * a - 2.025f, 1e-4f);
  EXPECT_NEAR(p.z, s, 1e-4f);
  // A small move inside the court goes by Vitesse / 1000 units a pixel.
  const float dedans = plan().Vitesse > 0 ? 10.0f : -10.0f;
  plan().Move({0, dedans});
  EXPECT_NEAR(camera().transform().position().z, s + dedans * plan().Vitesse * 0.001f, 1e-4f);
  // The enlarged view stays where the player put it.
  te.Step(3);
  EXPECT_NEAR(camera().transform().position().x, s * a - 2.025f, 1e-4f);
}

TEST_F(CamPlanTest, MinimapFollowsTheJackNotBehindTheLine) {
  DemarreSur({1280, 720});
  // In hand, behind the throwing line: followed at z 0.
  EXPECT_NEAR(camera().transform().position().z, 0, 1e-5f);
  EXPECT_NEAR(camera().transform().position().y, Principal::DropPoint.y + CamPlan::kHauteur, 1e-4f);
  Joue("Coch", 0.4f, 6);
  te.Step(2);
  EXPECT_NEAR(camera().transform().position().x, 0.4f, 1e-3f);
  EXPECT_NEAR(camera().transform().position().z, 6, 1e-3f);
}

TEST_F(CamPlanTest, LineFromTheBestBallToTheJackWithTheOption) {
  for (const bool option : {false, true}) {
    SCOPED_TRACE(option);
    DemarreSur({1280, 720});
    Progression::UseCibleUI(option);
    Pose(0, 5);
    ASSERT_TRUE(Attends());
    Joue("oule", 0.3f, 5.2f);
    ASSERT_TRUE(Attends());
    engine::LineRenderer& lr = *plan().lr;
    EXPECT_EQ(lr.enabled(), option);
    if (option) {
      ASSERT_EQ(lr.positionCount(), 2);
      EXPECT_NEAR(lr.GetPosition(0).x, 0.3f, 1e-3f);
      EXPECT_NEAR(lr.GetPosition(0).z, 5.2f, 1e-3f);
      EXPECT_NEAR(lr.GetPosition(0).y, CamPlan::kHauteurFleche, 1e-6f);
      // Point 0 is the ball and point 1 the jack.
      EXPECT_NEAR(lr.GetPosition(1).z, 5, 1e-3f);
    }
    // Enlarged with the option: the jack marker shows; switching it flips both.
    Clic();
    EXPECT_EQ(plan().CiblePlan->activeSelf(), option);
    plan().SwitchCibleUI();
    EXPECT_EQ(Progression::CibleUI, !option);
    EXPECT_EQ(plan().CiblePlan->activeSelf(), !option);
    EXPECT_EQ(lr.enabled(), !option);
    EXPECT_TRUE(log.Contains("Switch"));
    Clic();
    // On the pass that began with the option off it is now on, yet the marker hides with the large
    // view.
    EXPECT_FALSE(plan().CiblePlan->activeSelf());
    // Forced on, so both passes have a line to take away.
    Progression::UseCibleUI(true);
    plan().SetFleche();
    ASSERT_TRUE(lr.enabled());
    // The next throw takes the line away as its balls start moving.
    ASSERT_TRUE(AttendsEnMain("oule"));
    // Raised by hand in place of a real throw, and lowered again below so the next pass does not
    // start with balls counted as moving.
    Principal::Mouvement = true;
    plan().LanceWaitMove();
    te.Step(2);
    EXPECT_FALSE(lr.enabled());
    Principal::Mouvement = false;
  }
}

}  // namespace
}  // namespace game_test
