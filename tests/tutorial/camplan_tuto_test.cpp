// The tutorial's overhead camera: tapped with the mouse it enlarges and
// shrinks with its sounds while the panels stay hidden, it pans within the
// tutorial's court on every window shape, and the overhead lesson of step 23
// moves on once the view is small again.
#include "tutorial/camplan_tuto.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_system.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "profile/source_audio.h"
#include "profile/sons_manageur.h"
#include "tuto_fixture.h"
#include "tutorial/ui_tuto.h"

namespace game_test {
namespace {

using engine::Rect;
using engine::Vec2;
using game::CamplanTuto;
using game::SonsManageur;
using game::UITuto;

class CamplanTutoTest : public TutoFixture {
 protected:
  CamplanTutoTest() {
    vuePlanJouee = false;
    eng().AddSystem<engine::AudioSystem>(engine::AudioDevice::Silent());  // the sounds' channels
  }

  void DemarreSur(Vec2 ecran) {
    eng().screen().SetSize(ecran);
    Demarre();
    te.Step();
  }
  CamplanTuto& plan() { return *eng().FindComponent<CamplanTuto>(); }
  engine::Camera& camera() { return *CamplanTuto::cam; }
  UITuto& ui() { return *eng().FindComponent<UITuto>(); }
  void Tape() {
    engine::EventSystem& events = engine::UiSystem::Of(eng()).events();
    const Vec2 centre = engine::RectTransform::Of(*plan().ButtonCamPlan).worldRect().center();
    events.PointerDown(engine::EventSystem::kMouse, centre);
    events.PointerUp(engine::EventSystem::kMouse, centre);
  }
  // The effects channel plays that clip.
  static bool Joue(const engine::ClipRef& clip) {
    engine::AudioChannel& c = PrincipalTuto::SonsActifs()->BruitageSource->channel();
    return c.playing() && c.clip() == clip;
  }
  bool Masques() {
    for (const UITuto::Objet& o : {ui().UIScoreBlanc[0], ui().UIScoreNoir[0], ui().BoutonPause})
      if (o->activeInHierarchy()) return false;
    return true;
  }
  static void ExpectRect(Rect r, Rect attendu) {
    EXPECT_NEAR(r.x, attendu.x, 1e-2f);
    EXPECT_NEAR(r.y, attendu.y, 1e-2f);
    EXPECT_NEAR(r.width, attendu.width, 1e-2f);
    EXPECT_NEAR(r.height, attendu.height, 1e-2f);
  }
};

TEST_F(CamplanTutoTest, ATapEnlargesAndShrinksTheViewWithItsSoundsThePanelsHiddenMeanwhile) {
  for (const Vec2 ecran : {Vec2{1280, 720}, Vec2{720, 1280}}) {
    SCOPED_TRACE(ecran.x);
    DemarreSur(ecran);
    const float W = ecran.x, H = ecran.y;
    const Rect petit{0.02f * H, 0.02f * H, 0.18f * H, 0.18f * H};
    const Rect grand{0.02f * H, 0.23f * H, W - 0.04f * H, 0.75f * H};
    ExpectRect(camera().pixelRect(), petit);
    const engine::RectTransform& fond = engine::RectTransform::Of(*plan().Fond);
    ExpectRect({fond.anchoredPosition().x, fond.anchoredPosition().y, fond.sizeDelta().x, fond.sizeDelta().y},
               {0.01f * H, 0.01f * H, 0.2f * H, 0.2f * H});
    EXPECT_FALSE(plan().Fond2->activeSelf());
    SonsManageur& sons = *PrincipalTuto::SonsActifs();

    Tape();
    EXPECT_FALSE(CamplanTuto::CamPlanZoom) << "not pressable before the overhead lesson";
    principal().butCamPlan->GetComponent<engine::Button>()->SetInteractable(true);
    Tape();
    EXPECT_TRUE(CamplanTuto::CamPlanZoom);
    EXPECT_TRUE(Joue(sons.ZoomInClip));
    EXPECT_TRUE(plan().Fond2->activeSelf());
    te.RunSeconds(0.15);
    const float mi = camera().pixelRect().height;
    Tape();  // mid-zoom: nothing, the view goes on growing
    te.Step();
    EXPECT_GT(camera().pixelRect().height, mi);
    te.RunSeconds(0.25);
    EXPECT_TRUE(CamplanTuto::CamPlanOn);
    EXPECT_FALSE(CamplanTuto::CamPlanZoom);
    ExpectRect(camera().pixelRect(), grand);
    ExpectRect({fond.anchoredPosition().x, fond.anchoredPosition().y, fond.sizeDelta().x, fond.sizeDelta().y},
               {0.01f * H, 0.22f * H, W - 0.02f * H, 0.77f * H});
    EXPECT_TRUE(Masques());

    Tape();
    EXPECT_TRUE(Joue(sons.ZoomOutClip));
    te.RunSeconds(0.2);
    EXPECT_TRUE(Masques()) << "until the view is small again";
    te.RunSeconds(0.2);
    EXPECT_FALSE(CamplanTuto::CamPlanOn);
    EXPECT_FALSE(CamplanTuto::Mask);
    EXPECT_FALSE(plan().Fond2->activeSelf());
    ExpectRect(camera().pixelRect(), petit);
    te.Step(2);
    EXPECT_FALSE(Masques());
  }
}

// The pan stays within the court: x within +-(2.1 - s a), z within s and
// 8 - s, with s the view's half height and a its aspect. A view wider than
// the court crosses the x bounds: the lower one wins below it, the upper
// one anywhere else.
TEST_F(CamplanTutoTest, ADragPansWithinTheCourtOnEveryWindowShape) {
  struct Cas {
    const char* nom;
    Vec2 ecran;
    float taille;        // after a pinch
    float xMin, xMax;    // where a pan far left and far right stops
    float zMin, zMax;
  };
  const Cas kCas[] = {
      // 1251.2 x 540: a = 2.3170
      {"landscape", {1280, 720}, 0.3f, -1.4049f, 1.4049f, 0.3f, 7.7f},
      // 668.8 x 960: a = 0.69667
      {"portrait", {720, 1280}, 0.3f, -1.8910f, 1.8910f, 0.3f, 7.7f},
      // 2371.2 x 540: a = 4.3911, s a = 2.6347
      {"wide, bounds crossed", {2400, 720}, 0.6f, 0.5347f, -0.5347f, 0.6f, 7.4f},
  };
  for (const Cas& c : kCas) {
    SCOPED_TRACE(c.nom);
    DemarreSur(c.ecran);
    plan().Zoom();
    te.RunSeconds(0.4);
    ASSERT_TRUE(CamplanTuto::CamPlanOn);
    camera().orthographicSize = c.taille;
    plan().Move({-1e6f, -1e6f});
    EXPECT_NEAR(plan().transform().position().x, c.xMin, 1e-3f);
    EXPECT_NEAR(plan().transform().position().z, c.zMin, 1e-3f);
    EXPECT_FLOAT_EQ(plan().transform().position().y, 1);
    plan().Move({1e6f, 1e6f});
    EXPECT_NEAR(plan().transform().position().x, c.xMax, 1e-3f);
    EXPECT_NEAR(plan().transform().position().z, c.zMax, 1e-3f);
    // A small pan inside the bounds moves by a millimetre a unit.
    if (c.xMin < c.xMax) {
      plan().Move({-300, -1000});
      EXPECT_NEAR(plan().transform().position().x, c.xMax - 0.3f, 1e-3f);
      EXPECT_NEAR(plan().transform().position().z, c.zMax - 1, 1e-3f);
    }
  }
}

TEST_F(CamplanTutoTest, TheOverheadLessonMovesOnOnceTheViewIsSmallAgain) {
  for (const bool joueur : {false, true}) {
    SCOPED_TRACE(joueur ? "shrunk by the player" : "shrunk by the lesson");
    DemarreSur({1280, 720});
    Entre(23);
    EXPECT_TRUE(MessagesTuto::Clign);
    Tape();
    te.RunSeconds(0.4);
    ASSERT_TRUE(CamplanTuto::CamPlanOn);
    EXPECT_FALSE(MessagesTuto::Clign) << "the highlight stops once enlarged";
    if (joueur) {
      te.RunSeconds(1);
      Tape();
      te.RunSeconds(0.5);
    } else {
      te.RunSeconds(1.5);
    }
    EXPECT_EQ(principal().Etape, 23);
    te.RunSeconds(1);
    EXPECT_FALSE(CamplanTuto::CamPlanOn);
    EXPECT_EQ(principal().Etape, 24);
    EXPECT_EQ(MessagesTuto::Step, 17);
  }
}

TEST_F(CamplanTutoTest, TheArrowGoesAtTheFirstThrowAndTheViewCanBackOff) {
  DemarreSur({1280, 720});
  plan().DestroyFleche();  // none: nothing to do
  engine::SceneObject& fleche = eng().CreateObject("Fleche");
  plan().Fleche = &fleche;
  plan().DestroyFleche();
  te.Step();
  EXPECT_FALSE(plan().Fleche);
  camera().orthographicSize = 1.2f;
  plan().Recule();
  EXPECT_FLOAT_EQ(camera().orthographicSize, 0.35f);
}

}  // namespace
}  // namespace game_test
