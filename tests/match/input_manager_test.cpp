// Aiming and throwing with the mouse and with fingers in the solo scene.
#include "match/input_manager.h"

#include <gtest/gtest.h>

#include "controles_fixture.h"
#include "engine/ui/rect_transform.h"

namespace game_test {
namespace {

using game::CamPlan;
using game::Swooo;

// Plays scripted mouse and finger frames and reads the outcome from static state shared across the
// game, such as CameraCible::Vise and Principal::Lancer. A press above the bottom strip opens the
// target view, the view grows for a moment, and only a release after CameraCible::ZoomOK is set
// throws. Entering the strip during an aim cancels it. Timing is counted in frames, so a test
// holds the pointer for a number of frames to get past the growth or stay short of it.
class InputManagerTest : public ControlesFixture {
 protected:
  const Vec2 court = Vec2{kW / 2, 0.5f * kH};      // well above the strip
  const Vec2 bande = Vec2{kW / 2, 0.1f * kH};      // inside the bottom strip
  // At 30 frames a second 5 frames last 0.17 s and 12 last 0.4 s. The growth has to end between
  // the two, so a change of its duration or of the frame rate must keep them on either side.
  static constexpr int kAvantZoom = 5;   // frames: 0.17 s, the view still growing
  static constexpr int kApresZoom = 12;  // 0.4 s, grown

  // Stays true for as long as the throw runs, which is why the flight tests wait for it to clear.
  bool Lance() const { return Principal::Lancer; }
  bool Cadre() { return eng().Find("CanvasCible")->transform().GetChild(0)->object().activeSelf(); }
};

TEST_F(InputManagerTest, MouseOpensTheTargetViewAndThrowsOnlyOnceItHasGrown) {
  JackEnMain();
  Souris(court, true);
  EXPECT_TRUE(CameraCible::Vise);
  EXPECT_TRUE(CamCible().enabled());
  EXPECT_TRUE(Cadre());
  EXPECT_TRUE(game::Viseur::Cible);
  // The press above already counted as one frame, so the release comes after kAvantZoom frames in
  // all.
  Souris(court, true, kAvantZoom - 1);
  EXPECT_FALSE(CameraCible::ZoomOK);
  // A release before the view has grown ends the aim and leaves the jack in hand, so the second
  // half of the test can aim again in the same turn.
  Souris(court, false);
  EXPECT_FALSE(Lance());
  EXPECT_TRUE(EnMain("Coch"));
  EXPECT_FALSE(CameraCible::Vise);
  EXPECT_FALSE(CamCible().enabled());
  EXPECT_FALSE(Cadre());

  Souris(court, true, kApresZoom);
  EXPECT_TRUE(CameraCible::ZoomOK);
  Souris(court, false);
  EXPECT_TRUE(Lance());
  EXPECT_FALSE(CameraCible::Vise);
  EXPECT_FALSE(CameraCible::ZoomOK);
  EXPECT_FALSE(CamCible().enabled());
}

// The match screen leaves the target view as soon as a release can throw,
// and comes back when the aim ends, however soon the release comes.
TEST_F(InputManagerTest, TheMatchScreenLeavesTheTargetViewOnceAReleaseCanThrow) {
  JackEnMain();
  auto dessus = [this] {
    // True when at least one of the three elements shows, so a false result means that they are
    // all hidden.
    return ui().UIScoreBlanc[0]->activeSelf() || ui().UIScoreNoir[0]->activeSelf() || ui().BoutonPause->activeSelf();
  };
  ASSERT_TRUE(dessus());
  Souris(court, true);
  // Stops on the very frame that sets ZoomOK; a fixed number of frames would miss a screen that
  // hides too late.
  for (int i = 0; i < kApresZoom && !CameraCible::ZoomOK; ++i) Souris(court, true);
  ASSERT_TRUE(CameraCible::ZoomOK);
  EXPECT_FALSE(dessus());
  Souris(court, false);
  EXPECT_TRUE(Lance());
  te.Step(2);
  EXPECT_TRUE(ui().UIScoreBlanc[0]->activeSelf());
  EXPECT_TRUE(ui().UIScoreNoir[0]->activeSelf());
  EXPECT_TRUE(ui().BoutonPause->activeSelf());
}

// How far it goes is the throw's business; the side is the mark's.
TEST_F(InputManagerTest, TheThrownJackGoesTowardTheMark) {
  JackEnMain();
  const Vec2 p = Ecran({0.3f, game::BuildScene::kHautSol, 4.5f});
  Souris(p, true, kApresZoom);
  // Read while the button is still down, because the release ends the aim.
  const Vec3 marque = game::Viseur::Cible->transform().position();
  EXPECT_NEAR(marque.x, 0.3f, 0.2f);
  EXPECT_NEAR(marque.z, 4.5f, 0.2f);
  Souris(p, false);
  ASSERT_TRUE(Lance());
  SceneObject* coch = eng().Find("Coch(Clone)");
  ASSERT_TRUE(coch);
  ASSERT_TRUE(Attends());
  const Vec3 fin = coch->transform().position();
  // Compares sideways offset over distance from the drop point, so the length of the throw cancels
  // out: a jack that goes twice as far and twice as wide gives the same ratio.
  EXPECT_NEAR(fin.x / (fin.z - Principal::DropPoint.z), marque.x / (marque.z - Principal::DropPoint.z), 0.03f);
  EXPECT_GT(fin.z, 2.5f);
}

TEST_F(InputManagerTest, TheTargetViewGrowsToItsPanelAndNarrowsByBallSet) {
  // The ball set is subtracted from a field of view of 10, so the two passes end at 10 and 6.
  for (int choix : {0, 4}) {
    SCOPED_TRACE(choix);
    JackEnMain();
    Principal::choixJ1 = choix;
    Souris(court, true);
    // The view starts as an empty rectangle under the pointer and grows from there.
    EXPECT_EQ(CamCible().pixelRect(), (engine::Rect{court.x, court.y, 0, 0}));
    Souris(court, true, kApresZoom);
    const engine::Rect r = CamCible().pixelRect();
    // These figures fit a 1920 by 1080 screen: a margin of 0.02 H is 21.6, the width is 1920 - 2 *
    // 21.6 = 1876.8 and the height 0.75 H = 810.
    EXPECT_NEAR(r.x, 21.6f, 1e-3f);
    EXPECT_NEAR(r.y, 248.4f, 1e-3f);
    EXPECT_NEAR(r.width, 1876.8f, 1e-3f);
    EXPECT_NEAR(r.height, 810, 1e-3f);
    auto& fond = engine::RectTransform::Of(eng().Find("CanvasCible")->transform().GetChild(0)->object());
    // The backing extends 10.8 pixels beyond the view on each side: 21.6 - 10.8 = 10.8 for its
    // left edge and 1876.8 + 2 * 10.8 = 1898.4 for its width.
    EXPECT_NEAR(fond.anchoredPosition().x, 10.8f, 1e-3f);
    EXPECT_NEAR(fond.anchoredPosition().y, 237.6f, 1e-3f);
    EXPECT_NEAR(fond.sizeDelta().x, 1898.4f, 1e-3f);
    EXPECT_NEAR(fond.sizeDelta().y, 831.6f, 1e-3f);
    // The narrowing takes twice the growth.
    EXPECT_GT(CamCible().fieldOfView, 10.0f - choix + 0.01f);
    Souris(court, true, 10);
    EXPECT_FLOAT_EQ(CamCible().fieldOfView, 10.0f - choix);
    // Letting go in the strip closes the view without a throw before the next pass.
    Souris(bande, false);
  }
}

TEST_F(InputManagerTest, AClosingDuringTheGrowthStopsIt) {
  JackEnMain();
  Souris(court, true, kAvantZoom);
  // The button stays down here; moving into the strip is enough to close the view.
  Souris(bande, true);
  const engine::Rect r = CamCible().pixelRect();
  // Fifteen more frames would have completed the growth, so an unchanged rectangle shows that the
  // tween was stopped and not merely hidden with the camera.
  Souris(bande, true, 15);
  EXPECT_FALSE(CameraCible::ZoomOK);
  EXPECT_EQ(CamCible().pixelRect(), r);
  EXPECT_FALSE(eng().tweens().IsTweening(*eng().Find("CameraCible")));
}

TEST_F(InputManagerTest, MouseCancelsInTheStripAndDoesNotAimFromIt) {
  JackEnMain();
  // Held long enough for a full growth, so a view that opened late from the strip would be noticed
  // too.
  Souris(bande, true, kApresZoom);
  EXPECT_FALSE(CameraCible::Vise);
  EXPECT_FALSE(game::Viseur::Cible);
  Souris(bande, false);
  EXPECT_FALSE(Lance());

  Souris(court, true, kApresZoom);
  ASSERT_TRUE(CameraCible::ZoomOK);
  Glisse(court, bande, 4);
  EXPECT_FALSE(CameraCible::Vise);
  EXPECT_FALSE(CamCible().enabled());
  // The cancelled aim must not revive: neither the release in the strip nor the pointer back over
  // the court with the button up may throw.
  Souris(bande, false);
  Souris(court, false, 2);
  EXPECT_FALSE(Lance());
  EXPECT_TRUE(EnMain("Coch"));
}

TEST_F(InputManagerTest, TheAimPointIsNeverNearerThanTwoAndAHalf) {
  JackEnMain();
  // The pointer is over a court point at z = 1, and the aim is moved out to 2.5.
  Souris(Ecran({0, 0, 1.0f}), true, 2);
  ASSERT_TRUE(CameraCible::Vise);
  EXPECT_FLOAT_EQ(eng().Find("Viseur")->transform().position().z, 2.5f);
}

TEST_F(InputManagerTest, NothingIsAimedDuringTheComputersTurnThePauseOrAFade) {
  JackEnMain();
  struct Cas {
    const char* nom;
    // Points at the static flag itself, so one loop can flip flags that belong to different
    // classes.
    bool* drapeau;
  } cas[] = {{"MonTour/Commence", &Principal::Commence}, {"Pause", &game::Message::Pause},
             {"Fading", &game::Fader::Fading}, {"Fin", &Principal::Fin}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    // Flipping works for both senses: Commence blocks the aim when false, the others when true.
    // Putting the old value back at the end of the pass keeps one flag changed at a time and
    // leaves the statics as they were for later tests.
    const bool avant = *c.drapeau;
    *c.drapeau = !avant;
    Souris(court, true, kApresZoom);
    Souris(court, false);
    EXPECT_FALSE(CameraCible::Vise);
    EXPECT_FALSE(Lance());
    *c.drapeau = avant;
  }
}

TEST_F(InputManagerTest, FingerThrowsOnlyAfterTheZoomAndCancelsInTheStrip) {
  Telephone();
  JackEnMain();
  Doigts({court}, kAvantZoom);
  EXPECT_TRUE(CameraCible::Vise);
  // An empty list means that no finger touches the screen, which is the release.
  Doigts({});
  EXPECT_FALSE(Lance());
  EXPECT_FALSE(CamCible().enabled());

  Doigts({court}, kApresZoom);
  Doigts({bande});
  EXPECT_FALSE(CameraCible::Vise);
  EXPECT_FALSE(CamCible().enabled());
  Doigts({});
  EXPECT_FALSE(Lance());

  // A finger that lands in the strip opens nothing, however long it rests there.
  Doigts({bande}, kApresZoom);
  EXPECT_FALSE(CameraCible::Vise);
  Doigts({});

  Doigts({court}, kApresZoom);
  ASSERT_TRUE(CameraCible::ZoomOK);
  Doigts({});
  EXPECT_TRUE(Lance());
}

TEST_F(InputManagerTest, ASecondFingerCancelsUnlessItRestsInTheStrip) {
  Telephone();
  JackEnMain();
  Doigts({court}, kApresZoom);
  Doigts({court, bande}, 3);
  EXPECT_TRUE(CameraCible::Vise) << "a thumb in the strip leaves the aim";
  // The second finger is now 200 pixels to the side at court height, outside the strip, and that
  // cancels the aim.
  Doigts({court, court + Vec2{200, 0}});
  EXPECT_FALSE(CameraCible::Vise);
  EXPECT_FALSE(CamCible().enabled());
  // Lifting one finger and then the other must not count as the release of a valid aim.
  Doigts({court});
  Doigts({});
  EXPECT_FALSE(Lance());
}

TEST_F(InputManagerTest, TwoFingersPinchTheEnlargedOverview) {
  Telephone();
  JackEnMain();
  CamPlan::CamPlanOn = true;
  auto& plan = *eng().Find("CameraPlan")->GetComponent<engine::Camera>();
  plan.orthographicSize = 1;
  // The first frame with two fingers sets the reference distance, 200 pixels; the next one, 600
  // pixels apart, is measured against it.
  Doigts({court - Vec2{100, 0}, court + Vec2{100, 0}});
  Doigts({court - Vec2{300, 0}, court + Vec2{300, 0}});
  // Spread by 400 pixels: 200 units smaller, clamped to the smallest view.
  EXPECT_FLOAT_EQ(plan.orthographicSize, 0.3f);
  EXPECT_FALSE(CamPlan::UpdateRecadre);
  EXPECT_FALSE(CameraCible::Vise);
  // From 600 to 598 pixels is 2 pixels closer, and at half a unit per pixel the view grows by 1.
  // It starts from the clamped 0.3, so the excess of the previous spread is not carried over.
  Doigts({court - Vec2{299, 0}, court + Vec2{299, 0}});
  EXPECT_FLOAT_EQ(plan.orthographicSize, 0.3f + 1);
  // Closing by 198 pixels asks for 99 units more and meets the upper limit, which shrinks as the
  // camera moves sideways from the centre.
  Doigts({court - Vec2{200, 0}, court + Vec2{200, 0}});
  EXPECT_FLOAT_EQ(plan.orthographicSize, 1.92f - std::fabs(plan.transform().position().x));
  EXPECT_TRUE(log.Contains("Clamp CamPlan, max: "));
  CamPlan::CamPlanOn = false;
}

// The wrong gesture: a drag up from the bottom strip, away from the sides.
TEST_F(InputManagerTest, AnUpwardDragFromTheStripAsksForTheHint) {
  struct Cas {
    bool telephone;
    // The third case of each group starts 0.15 H from a side and rises 0.3 H, far beyond the
    // threshold, so only its closeness to the side can refuse it.
    float x;       // where the drag starts, pixels
    // The threshold lies between 0.04 and 0.06 H for the mouse and between 0.09 and 0.11 H for a
    // finger.
    float montee;  // fraction of the screen height
    bool alerte;
  } cas[] = {
      {false, kW / 2, 0.04f, false},        {false, kW / 2, 0.06f, true}, {false, 0.15f * kH, 0.3f, false},
      {true, kW / 2, 0.09f, false},         {true, kW / 2, 0.11f, true},  {true, kW - 0.15f * kH, 0.3f, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(testing::Message() << c.telephone << " " << c.x << " " << c.montee);
    log.Clear();
    // The loop has no call that goes back to the mouse, so the mouse cases come first in the
    // table.
    if (c.telephone) Telephone();
    JackEnMain();
    const Vec2 a{c.x, 0.05f * kH};
    const Vec2 b = a + Vec2{0, c.montee * kH};
    if (c.telephone) {
      Doigts({a});
      for (int i = 1; i <= 4; ++i) Doigts({a + (b - a) * (i / 4.0f)});
      // Holding still at the top for three frames must not ask for the hint again; the counts
      // below expect exactly one.
      Doigts({b}, 3);
      Doigts({});
    } else {
      Souris(a, true);
      Glisse(a, b, 4);
      Souris(b, true, 3);
      Souris(b, false);
    }
    EXPECT_EQ(log.Count("Alerte continue : "), c.alerte ? 1 : 0);
    EXPECT_EQ(log.Count("Montre alerte"), c.alerte ? 1 : 0);
  }
}

TEST_F(InputManagerTest, ADragLiftedBeforeItRoseFarEnoughShowsNoHintLater) {
  Telephone();
  JackEnMain();
  const Vec2 a{kW / 2, 0.05f * kH};
  Doigts({a});
  Doigts({a + Vec2{0, 0.05f * kH}});
  Doigts({});
  Doigts({court}, kApresZoom);
  // Had the first drag's start at 0.05 H been kept, this finger at 0.7 H would seem to have risen
  // 0.65 H and would bring up the hint.
  Doigts({court + Vec2{0, 0.2f * kH}}, 2);
  EXPECT_EQ(log.Count("Montre alerte"), 0);
}

// The player's pointed ball, aimed straight with no lateral error, then a
// mouse swipe across the screen while it flies.
TEST_F(InputManagerTest, ASwipeDuringTheFlightCurvesAPointedBallToItsSide) {
  for (float sens : {-1.0f, 0.0f, 1.0f}) {
    SCOPED_TRACE(sens);
    JackEnMain();
    Pose(1.0f, 6.8f);  // the jack out of the way
    ASSERT_TRUE(Attends());
    ASSERT_TRUE(AttendsEnMain("anc"));
    Principal::BlancPointe = true;
    Reticule().ScaleFixe = true;
    const Vec2 p = Ecran({0, 0, 3.5f});
    Souris(p, true, kApresZoom);
    Souris(p, false);
    ASSERT_TRUE(Lance());
    // Bound right after the release, so the later reads stay with the ball thrown here.
    SceneObject& boule = *Principal::bec;
    const float visee = game::Viseur::Cible->transform().GetChild(0)->position().x;
    if (sens != 0) {
      // From the middle, 0.45 of the width ends at 0.95 or 0.05 of it, so the swipe stays on the
      // screen in both directions.
      const Vec2 a{kW / 2, 0.5f * kH}, b = a + Vec2{sens * 0.45f * kW, 0};
      Souris(a, true);
      EXPECT_TRUE(Swooo::trace);
      Glisse(a, b, 5);
      Souris(b, false);
      EXPECT_FALSE(Swooo::trace);
      EXPECT_EQ(eng().Find("Swoosh")->GetComponent<Swooo>()->positions.size(), 0u);
    }
    ASSERT_TRUE(te.RunUntil([&] { return !Principal::Lancer; }, 600));
    // Signed, positive to the right. Multiplying by sens lets one bound serve both sides: -0.05 *
    // -1 = 0.05 passes 0.04.
    const float ecart = boule.transform().position().x - visee;
    // Straight within a centimetre; a swipe of nearly half the screen turns
    // it several centimetres to its side.
    if (sens == 0)
      EXPECT_NEAR(ecart, 0, 0.01f);
    else
      EXPECT_GT(ecart * sens, 0.04f);
  }
}

TEST_F(InputManagerTest, AFingerSwipeDrawsTheTrailInFrontOfTheCamera) {
  Telephone();
  JackEnMain();
  Pose(1.0f, 6.8f);
  ASSERT_TRUE(Attends());
  ASSERT_TRUE(AttendsEnMain("anc"));
  Principal::BlancPointe = true;
  Doigts({court}, kApresZoom);
  Doigts({});
  ASSERT_TRUE(Principal::Effet);
  auto& trail = *eng().Find("Swoosh")->GetComponent<Swooo>();
  // Each frame adds one point to the trail, hence four positions.
  for (int i = 0; i < 4; ++i) Doigts({court + Vec2{100.0f * i, 0}});
  EXPECT_TRUE(Swooo::trace);
  ASSERT_EQ(trail.positions.size(), 4u);
  const Vec3 camera = eng().Find("Main Camera")->transform().position();
  const Vec3 avant = eng().Find("Main Camera")->transform().forward();
  // The offset from the camera projected on its forward axis is the depth of the point, whatever
  // its place on the screen.
  EXPECT_NEAR(Vec3::Dot(trail.positions[0] - camera, avant), Swooo::kProfondeur, 1e-3f);
  Doigts({});
  EXPECT_FALSE(Swooo::trace);
  // Lifting the finger also ends the time for giving effect, so a ball gets one swipe.
  EXPECT_FALSE(Principal::Effet);
  EXPECT_TRUE(trail.positions.empty());
}

// Aiming by tilting: dragging the finger or the mouse while aiming is the
// wrong gesture once it has moved 0.2 H (a finger from where it first moved
// after the view had grown).
TEST_F(InputManagerTest, DraggingWhileAimingByTiltAsksForTheHint) {
  struct Cas {
    bool telephone;
    // For the finger the first of the four steps only sets the origin. With 0.3 H that step is
    // 0.075 H and the 0.225 H left exceeds 0.2 H; 0.25 H would leave 0.1875 H and bring no hint.
    float glisse;  // fraction of the screen height
    bool alerte;
  } cas[] = {{false, 0.15f, false}, {false, 0.25f, true}, {true, 0.15f, false}, {true, 0.3f, true}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(testing::Message() << c.telephone << " " << c.glisse);
    log.Clear();
    // Stored before JackEnMain, so the turn begins with tilt control already chosen.
    store().SetInt("useGyro", 1);
    if (c.telephone) Telephone();
    JackEnMain();
    const Vec2 b = court + Vec2{c.glisse * kH, 0};
    if (c.telephone) {
      Doigts({court}, kApresZoom);
      ASSERT_TRUE(CameraCible::ZoomOK);
      ASSERT_TRUE(CameraCible::Vise);
      for (int i = 1; i <= 4; ++i) Doigts({court + (b - court) * (i / 4.0f)});
      Doigts({});
    } else {
      Souris(court, true, kApresZoom);
      EXPECT_TRUE(CameraCible::Vise);
      Glisse(court, b, 4);
      Souris(b, false);
    }
    EXPECT_EQ(log.Count("Montre alerte"), c.alerte ? 1 : 0);
  }
}

TEST_F(InputManagerTest, TheEnlargedOverviewPansAndZoomsOnTheComputersTurnToo) {
  JackEnMain();
  Principal::Commence = false;  // not the player's jack
  CamPlan::CamPlanOn = true;
  auto& plan = *eng().Find("CameraPlan")->GetComponent<engine::Camera>();
  plan.orthographicSize = 1;
  // The frame is built by hand because it carries a wheel movement; 0.5 of wheel takes 0.5 off the
  // view size.
  engine::InputFrame f;
  f.mousePosition = court;
  f.wheel = {0, 0.5f};
  script->Push(f);
  te.Step();
  EXPECT_FLOAT_EQ(plan.orthographicSize, 0.5f);
  EXPECT_FALSE(CameraCible::Vise);

  const float z = plan.transform().position().z;
  Souris(court, true);
  Souris(court - Vec2{0, 100}, true, 3);
  EXPECT_GT(plan.transform().position().z, z) << "dragging down pans away from the thrower";
  Souris(court - Vec2{0, 100}, false);
  EXPECT_FALSE(CameraCible::Vise);
  EXPECT_FALSE(Lance());
  // A static flag outlives the test, so it is cleared for the next one.
  CamPlan::CamPlanOn = false;
}

}  // namespace
}  // namespace game_test
