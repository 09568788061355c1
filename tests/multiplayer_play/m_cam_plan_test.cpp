// The multiplayer overhead camera on scene 7: the size rule of its
// reframing, its fallback target, the coin framing, the closest-ball line,
// the pan bounds, the resizes and the marker option.
#include "multiplayer_play/m_cam_plan.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_system.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/ui/ui_image.h"
#include "multiplayer_play/mui_jeu.h"
#include "play/camera_cible_base.h"
#include "profile/progression.h"
#include "profile/sons_manageur.h"
#include "profile/source_audio.h"
#include "support/multiplayer/seating_fixture.h"

namespace game_test {
namespace {

using engine::Vec3;
using game::MCamPlan;

// The camera's progress is read from static flags on MCamPlan: UpdateRecadre while a reframing
// runs, CamPlanZoom while a resize runs, CamPlanOn once enlarged, RecadrEuro for the coin framing.
// The tests start a move with one call, then step the engine until its flag falls.
class MCamPlanTest : public SeatingFixture {
 protected:
  // Vise is static and outlives the test. Left true, it would make Zoom() refuse to start in
  // whichever test ran next.
  ~MCamPlanTest() override { game::CameraCibleBase<MultiManager>::Vise = false; }

  // May be called again within one test, as the panning cases do, to start over on another screen
  // shape. The size is set before Charge().
  void Demarre(engine::Vec2 ecran = {1280, 720}) {
    eng().screen().SetSize(ecran);
    Assoit({1, -2}, 0);
    Charge();
  }
  MCamPlan& plan() { return *eng().FindComponent<MCamPlan>(); }
  engine::Camera& camera() { return *plan().GetComponent<engine::Camera>(); }
  SceneObject& jack() { return *bm().Coch; }
  // Runs until the reframing ends.
  bool Recadre() { return te.RunUntil([] { return !MCamPlan::UpdateRecadre; }, 600); }
  // Enlarged, and the resize over.
  void Agrandit() {
    // Zoom() toggles, so this must be called from the small view; from the enlarged one it would
    // shrink it and the last assertion would fail. A failed ASSERT here leaves only this helper,
    // not the calling test.
    plan().Zoom();
    ASSERT_TRUE(te.RunUntil([] { return !MCamPlan::CamPlanZoom; }, 60));
    ASSERT_TRUE(MCamPlan::CamPlanOn);
  }
};

TEST_F(MCamPlanTest, TheSizeFollowsTheSpreadInBothViews) {
  Demarre();
  jack().transform().SetPosition({0.1f, 0.03f, 3});
  struct Cas {
    bool agrandie;
    float dis, taille;
  };
  // Small view: 0.2 gives 0.34 and 0.4 gives 0.5, so 0.2 more spread adds 0.16 of size. A spread
  // of 0.1 is held at the floor of 0.3, as are 0 and -1. The enlarged view has its own floor, 0.7.
  const Cas cases[] = {{false, 0.2f, 0.34f}, {false, 0.1f, 0.3f}, {false, 0.4f, 0.5f}, {false, -1, 0.3f},
                       {false, 0, 0.3f},     {true, 0.2f, 0.7f},  {true, 1.0f, 1.7f},  {true, -1, 0.7f}};
  for (const Cas& c : cases) {
    // Setting the flag directly selects the size rule without running a resize.
    MCamPlan::CamPlanOn = c.agrandie;
    plan().Recadre(c.dis);
    EXPECT_NEAR(plan().TargetSize, c.taille, 1e-5f) << c.dis << (c.agrandie ? " enlarged" : " small");
    EXPECT_TRUE(MCamPlan::UpdateRecadre);
    ASSERT_TRUE(Recadre());
    EXPECT_FLOAT_EQ(camera().orthographicSize, plan().TargetSize);
    const Vec3 p = plan().transform().position();
    EXPECT_FLOAT_EQ(p.x, 0.1f);
    EXPECT_FLOAT_EQ(p.z, 3) << "over the jack";
  }
  EXPECT_TRUE(log.Contains("Recadre TargetSize 0.34"));
}

TEST_F(MCamPlanTest, AJackNotInPlayOrATargetOffTheCourtFramesTheMiddle) {
  Demarre();
  // A jack at z = 0 exactly already counts as not in play; both cases must give the default frame
  // whatever the spread.
  for (const Vec3 bouchon : {Vec3{0.3f, 0.03f, 0}, Vec3{0.3f, 0.03f, -1.8f}}) {
    jack().transform().SetPosition(bouchon);
    plan().Recadre(0.2f);
    EXPECT_EQ(plan().TargetPos, MCamPlan::kCadreDefaut) << bouchon.z;
  }
  // The first target fails by its negative z. The second has a valid z of 3, so it is its height
  // of 0.05 that gets it refused.
  for (const Vec3 cible : {Vec3{1, 2, -0.5f}, Vec3{1, 0.05f, 3}}) {
    plan().TargetPos = cible;
    // The target is written by hand and the flag raised by hand, so the check made while the
    // camera moves is tested apart from the one in Recadre().
    MCamPlan::UpdateRecadre = true;
    ASSERT_TRUE(Recadre());
    EXPECT_EQ(plan().transform().position(), MCamPlan::kCadreDefaut) << cible.y << " " << cible.z;
  }
}

TEST_F(MCamPlanTest, TheCoinFramingEndsOnlyWhenPlaceAndSizeAreBothReached) {
  Demarre();
  ASSERT_TRUE(Recadre());
  // Cleared first, so that finding it true below shows that RecadreEuro() raised it.
  MCamPlan::RecadrEuro = false;
  // The coin fallen on the court.
  bm().Euro->transform().SetPosition({0.2f, 0.01f, 1.5f});
  const Vec3 piece = bm().Euro->transform().position();
  plan().RecadreEuro();
  EXPECT_TRUE(MCamPlan::RecadrEuro);
  EXPECT_EQ(plan().TargetPos, (Vec3{piece.x, 2, piece.z}));
  // The comparison is exact: the size has to land on kTailleEuro, not merely come close, or the
  // wait runs out.
  ASSERT_TRUE(te.RunUntil([&] { return camera().orthographicSize == MCamPlan::kTailleEuro; }, 300));
  EXPECT_TRUE(MCamPlan::RecadrEuro) << "the size is there, the place not yet";
  ASSERT_TRUE(te.RunUntil([] { return !MCamPlan::RecadrEuro; }, 300));
  EXPECT_EQ(plan().transform().position(), plan().TargetPos);
  EXPECT_FALSE(MCamPlan::UpdateRecadre);
  // This brings back only the size, to the small view's floor of 0.3; the place stays where the
  // coin framing left it.
  plan().RecadreEuroFin();
  ASSERT_TRUE(Recadre());
  EXPECT_FLOAT_EQ(camera().orthographicSize, 0.3f);
  EXPECT_EQ(plan().transform().position(), (Vec3{piece.x, 2, piece.z})) << "still over the coin";
}

TEST_F(MCamPlanTest, TheTossResultWaitsForTheCoinFraming) {
  Demarre();
  bm().Euro->transform().SetPosition({0.2f, 0.01f, 1.5f});
  controleur().FinTos(true, {}, true);
  // A few steps in which the result could appear too early, while the framing is still under way.
  te.Step(3);
  EXPECT_TRUE(MCamPlan::RecadrEuro);
  EXPECT_FALSE(log.Contains("Resultat tos"));
  ASSERT_TRUE(te.RunUntil([] { return !MCamPlan::RecadrEuro; }, 300));
  te.Step(1);
  EXPECT_TRUE(log.Contains("Resultat tos Pile"));
}

TEST_F(MCamPlanTest, TheClosestBallLineFollowsTheOptionAndKeepsItsLastDrawing) {
  Demarre();
  engine::LineRenderer& lr = *plan().lr;
  SceneObject& boule = *bm().Collection[3];
  jack().transform().SetPosition({0.1f, 0.03f, 3});
  boule.transform().SetPosition({-0.2f, 0.04f, 2.6f});
  game::Progression::UseCibleUI(false);
  plan().SetFleche(3);
  EXPECT_FALSE(lr.enabled()) << "option off: no line";
  game::Progression::UseCibleUI(true);
  plan().SetFleche(3);
  ASSERT_TRUE(lr.enabled());
  ASSERT_EQ(lr.positionCount(), 2);
  // Both ends are drawn at height 0.3 whatever the heights of ball and jack (0.04 and 0.03 here);
  // only x and z are taken from them.
  EXPECT_EQ(lr.GetPosition(0), (Vec3{-0.2f, 0.3f, 2.6f}));
  EXPECT_EQ(lr.GetPosition(1), (Vec3{0.1f, 0.3f, 3}));
  boule.transform().SetPosition({0.5f, 0.04f, -0.3f});
  plan().SetFleche(3);
  EXPECT_EQ(lr.GetPosition(0), (Vec3{-0.2f, 0.3f, 2.6f})) << "a ball behind the line leaves the line as drawn";
  plan().SetFleche(40);
  plan().CacheFleche();
  EXPECT_FALSE(lr.enabled());
}

// While the area seen is narrower than the court it stays on the court;
// wider, it stays centred rather than slide to one side.
TEST_F(MCamPlanTest, PanningStaysOnTheCourt) {
  struct Cas {
    engine::Vec2 ecran;
    float taille;
    engine::Vec2 pas;
  };
  // The steps are far larger than the court, so each pan runs up against its bound.
  const Cas cases[] = {{{1280, 720}, 0.7f, {5000, 5000}},  {{1280, 720}, 0.7f, {-5000, -5000}},
                       {{720, 1280}, 0.7f, {5000, -5000}}, {{720, 1280}, 2.5f, {-5000, 5000}},
                       {{1280, 720}, 1.2f, {3000, 0}},     {{1280, 720}, 2.5f, {-3000, 0}}};
  for (const Cas& c : cases) {
    Demarre(c.ecran);
    Agrandit();
    camera().orthographicSize = c.taille;
    plan().Move(c.pas);
    const float s = c.taille, a = camera().aspect();
    const Vec3 p = plan().transform().position();
    // orthographicSize is half the height seen, so s * a is half the width, compared with the
    // court's half width of 2.025. At size 2.5 the view is wider than the court once the aspect
    // passes 0.81; at 0.7, only past about 2.89.
    if (s * a > 2.025f) {
      EXPECT_EQ(p.x, 0) << c.ecran.x << " " << s << ": a view wider than the court stays centred";
    } else {
      EXPECT_GE(p.x - s * a, -2.025f - 1e-4f) << c.ecran.x << " " << s;
      EXPECT_LE(p.x + s * a, 2.025f + 1e-4f) << c.ecran.x << " " << s;
    }
    // The length needs no such branch: even size 2.5 sees 5 of the court's 7.925. The centre may
    // then go from z = 2.5 to 5.425.
    EXPECT_GE(p.z - s, -1e-4f) << c.ecran.x << " " << s;
    EXPECT_LE(p.z + s, 7.925f + 1e-4f) << c.ecran.x << " " << s;
    EXPECT_EQ(p.y, 1);
  }
}

TEST_F(MCamPlanTest, ResizesGoBothWaysAndASecondOneMidwayIsIgnored) {
  Demarre();
  game::MuiJeu& ui = *eng().FindComponent<game::MuiJeu>();
  plan().Zoom();
  EXPECT_TRUE(MCamPlan::CamPlanZoom);
  EXPECT_FALSE(ui.BoutonPause->activeSelf()) << "the widgets under the view give way";
  // Three steps leave the resize unfinished, so the next press falls in the middle of it.
  te.Step(3);
  plan().Zoom();
  ASSERT_TRUE(te.RunUntil([] { return !MCamPlan::CamPlanZoom; }, 60));
  // Extra time for a reversal to show, had the second press been kept for later.
  te.Step(12);
  EXPECT_TRUE(MCamPlan::CamPlanOn) << "the second press changed nothing";
  EXPECT_TRUE(plan().can->activeSelf());
  EXPECT_TRUE(plan().Fond2->activeSelf());
  const engine::Rect vue = camera().pixelRect();
  // Margins are fractions of the screen's height, even across the width: the bottom is at 165.6
  // and the width is 1280 - 28.8 = 1251.2 pixels.
  EXPECT_NEAR(vue.y, 0.23f * 720, 1e-3f);
  EXPECT_NEAR(vue.width, 1280 - 0.04f * 720, 1e-3f);
  plan().Zoom();
  ASSERT_TRUE(te.RunUntil([] { return !MCamPlan::CamPlanZoom; }, 60));
  EXPECT_FALSE(MCamPlan::CamPlanOn);
  EXPECT_FALSE(plan().can->activeSelf());
  EXPECT_FALSE(plan().Fond2->activeSelf());
  EXPECT_TRUE(ui.BoutonPause->activeSelf());
  EXPECT_NEAR(camera().pixelRect().height, 0.18f * 720, 1e-3f);

  game::CameraCibleBase<MultiManager>::Vise = true;
  plan().Zoom();
  EXPECT_FALSE(MCamPlan::CamPlanZoom) << "not while aiming";
}

TEST_F(MCamPlanTest, TheMarkerShowsOnlyOnceAReframingEndsAndOnlyEnlarged) {
  Demarre();
  game::Progression::UseCibleUI(false);
  jack().transform().SetPosition({0.1f, 0.03f, 3});
  Agrandit();
  ASSERT_TRUE(Recadre());
  SceneObject& marque = *plan().CiblePlan;
  EXPECT_FALSE(marque.activeSelf()) << "option off";
  plan().Recadre(0.4f);
  // Each call flips the option: on here, off at the next call, on again in the small view at the
  // end.
  plan().RetourBoutonCible();
  EXPECT_TRUE(game::Progression::CibleUI);
  EXPECT_EQ(plan().CheckUI->GetComponent<engine::UiImage>()->sprite(), plan().on);
  EXPECT_FALSE(marque.activeSelf()) << "not during the reframing";
  ASSERT_TRUE(Recadre());
  te.Step(1);
  EXPECT_TRUE(marque.activeSelf());
  EXPECT_EQ(marque.transform().position(), jack().transform().position());
  // Turning the option off hides the marker at once, with no step in between.
  plan().RetourBoutonCible();
  EXPECT_FALSE(marque.activeSelf());
  EXPECT_EQ(plan().CheckUI->GetComponent<engine::UiImage>()->sprite(), plan().off);
  // Turned on during a reframing of the small view: not shown when it ends.
  plan().Zoom();
  ASSERT_TRUE(te.RunUntil([] { return !MCamPlan::CamPlanZoom; }, 60));
  plan().Recadre(0.2f);
  plan().RetourBoutonCible();
  ASSERT_TRUE(Recadre());
  te.Step(1);
  EXPECT_FALSE(marque.activeSelf());
}

}  // namespace
}  // namespace game_test

namespace game_test {
namespace {

// Adds an audio system on a silent device, so that channels report what they play without any
// sound output.
class MCamPlanSons : public MCamPlanTest {
 protected:
  MCamPlanSons() { eng().AddSystem<engine::AudioSystem>(engine::AudioDevice::Silent()); }
  // Both tests are needed: the clip alone would not show that the channel is still playing it.
  static bool Joue(const engine::ClipRef& clip) {
    engine::AudioChannel& c = MultiManager::SonsActifs()->BruitageSource->channel();
    return c.playing() && c.clip() == clip;
  }
};

TEST_F(MCamPlanSons, EachResizeSoundsItsWay) {
  Demarre();
  game::SonsManageur& sons = *MultiManager::SonsActifs();
  ASSERT_TRUE(sons.BruitageSource);
  plan().Zoom();
  EXPECT_TRUE(Joue(sons.ZoomInClip));
  ASSERT_TRUE(te.RunUntil([] { return !MCamPlan::CamPlanZoom; }, 60));
  sons.BruitageSource->channel().Stop();
  plan().Zoom();
  EXPECT_TRUE(Joue(sons.ZoomOutClip));
  // Without this stop the zoom-out clip could still be playing and be taken for a sound from the
  // refused press.
  sons.BruitageSource->channel().Stop();
  game::CameraCibleBase<MultiManager>::Vise = true;
  plan().Zoom();
  EXPECT_FALSE(sons.BruitageSource->channel().playing()) << "no sound for a refused press";
}

}  // namespace
}  // namespace game_test
