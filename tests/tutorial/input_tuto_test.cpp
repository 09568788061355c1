// The tutorial played with the mouse and with fingers: the aim, the release
// rule, the practices judged by the throw they ask for, the spin swipe, the
// hint pop-up and the two-finger rule.
#include "tutorial/input_tuto.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/random.h"
#include "jeu_tuto_fixture.h"
#include "profile/progression.h"
#include "tutorial/ui_tuto.h"

namespace game_test {
namespace {

class InputTutoTest : public JeuTutoFixture {
 protected:
  InputTutoTest() { game::Progression::Niveau = 101; }  // the calmest drift: aims land where they are meant

  const Vec2 court = Vec2{kW / 2, 0.5f * kH};  // well above the strip
  const Vec2 bande = Vec2{kW / 2, 0.1f * kH};  // in the bottom strip

  void Telephone() { device.identity().Set(engine::Platform::Android); }
  Vec3 Cible() const { return PrincipalTuto::Bnoire->transform().position(); }

  // Aims at `cible` and lets go once the view has grown; then, while the ball
  // flies, drags a swipe when asked; runs until the throw is judged.
  void Joue(Vec3 cible, bool swipe = false) {
    Vise(cible);
    ASSERT_TRUE(PrincipalTuto::Lancer);
    if (swipe) {
      te.Step(3);
      Glisse(court, court + Vec2{0.1f * kW, 0.05f * kH}, 6);
      Souris(court, false);
    }
    ASSERT_TRUE(Juge());
  }
};

TEST_F(InputTutoTest, AReleaseThrowsOnlyInThePracticesOnceTheViewHasGrown) {
  Pratique(12);
  const Vec3 cible = Sol(0, 4);
  // Too soon: the view is still growing.
  Souris(Ecran(cible), true, 4);
  EXPECT_TRUE(CamCibleTuto::Vise);
  EXPECT_TRUE(CamCible().enabled());
  EXPECT_FALSE(CamCibleTuto::ZoomOK);
  Souris(Ecran(cible), false);
  EXPECT_FALSE(PrincipalTuto::Lancer);
  EXPECT_FALSE(CamCibleTuto::Vise);
  EXPECT_FALSE(CamCible().enabled());
  // Into the strip: cancelled.
  Souris(Ecran(cible), true, kApresZoom);
  EXPECT_TRUE(CamCibleTuto::ZoomOK);
  Souris(bande, true);
  EXPECT_FALSE(CamCibleTuto::Vise);
  Souris(bande, false);
  EXPECT_FALSE(PrincipalTuto::Lancer);
  EXPECT_TRUE(PrincipalTuto::Bblanche);

  // The aiming steps: the release ends the aim and moves the step on.
  for (int etape : {10, 20, 22}) {
    SCOPED_TRACE(etape);
    Entre(etape);
    const engine::Ref<SceneObject> blanche = PrincipalTuto::Bblanche;
    Vise(cible);
    te.Step(2);
    EXPECT_FALSE(PrincipalTuto::Lancer);
    EXPECT_EQ(principal().Etape, etape + 1);
    EXPECT_TRUE(blanche && blanche == PrincipalTuto::bec) << "the ball stays in hand";
  }
  // With a finger too.
  Telephone();
  Entre(20);
  Doigts({Ecran(cible)}, kApresZoom);
  Doigts({});
  te.Step(2);
  EXPECT_FALSE(PrincipalTuto::Lancer);
  EXPECT_EQ(principal().Etape, 21);

  Entre(12);
  Doigts({Ecran(cible)}, kApresZoom);
  Doigts({});
  EXPECT_TRUE(PrincipalTuto::Lancer);
}

// Each practice passes with the throw it asks for only; otherwise its
// dialog comes back.
TEST_F(InputTutoTest, APracticePassesOnlyWithTheThrowItAsksFor) {
  struct Cas {
    const char* nom;
    int etape;
    bool pointe;
    Vec3 decalage;  // of the aim from the target ball
    bool swipe;
    int apres;
  };
  const Cas cas[] = {
      {"a shot at the target", 12, false, {0, 0, 0}, false, 13},
      {"a shot beside it", 12, false, {0.5f, 0, 0}, false, 11},
      {"a carreau", 14, false, {0, 0, 0}, false, 15},
      {"a shot without carreau", 14, false, {0.5f, 0, 0}, false, 13},
      {"a pointed ball rolling into it", 16, true, {0, 0, -0.8f}, false, 17},
      {"a pointed ball that stops short", 16, true, {0, 0, -2.5f}, false, 15},
      {"a swipe in flight", 18, true, {0.6f, 0, -2}, true, 19},
      {"no swipe", 18, true, {0.6f, 0, -2}, false, 17},
  };
  Demarre(true);
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    Entre(c.etape);
    ASSERT_TRUE(Poses());
    PrincipalTuto::BlancPointe = c.pointe;
    Reticule().ScaleFixe = true;
    const Vec3 t = Cible();
    Joue(Sol(t.x + (t.x > 0 ? -c.decalage.x : c.decalage.x), t.z + c.decalage.z), c.swipe);
    EXPECT_EQ(principal().Etape, c.apres);
  }
}

// With the circle's size fixed a pointed ball comes to rest on the circle
// at the arrow's tip.
TEST_F(InputTutoTest, AFixedSizePointedBallRestsAtTheArrowsTip) {
  Pratique(16);
  for (const Vec3 cible : {Sol(-0.6f, 3), Sol(0.4f, 4.5f)}) {
    SCOPED_TRACE(cible.z);
    eng().DestroyImmediate(*PrincipalTuto::Bnoire);  // out of the way
    PrincipalTuto::BlancPointe = true;
    Reticule().ScaleFixe = true;
    Souris(Ecran(cible), true, kApresZoom);
    const Vec3 pointe = game::ViseurTuto::Cible->transform().GetChild(0)->position();
    const engine::Ref<SceneObject> b = PrincipalTuto::bec;
    Souris(Ecran(cible), false);
    Vec3 repos;
    ASSERT_TRUE(te.RunUntil([&] {
      if (b) repos = b->transform().position();
      return !PrincipalTuto::Mouv;
    }, 900));
    EXPECT_LT(std::hypot(repos.x - pointe.x, repos.z - pointe.z), 0.06f + 0.0375f)
        << "rests " << repos.z - pointe.z << " long, " << repos.x - pointe.x << " across";
    Entre(16);
    ASSERT_TRUE(Poses());
  }
}

TEST_F(InputTutoTest, ManySeededPracticeThrowsEachEndInAJudgement) {
  Pratique(12);
  for (int i = 0; i < 12; ++i) {
    SCOPED_TRACE(i);
    const bool pointe = engine::Random::Range(0, 2) == 1;
    const Vec3 cible = Sol(engine::Random::Range(-1.0f, 1.0f), engine::Random::Range(2.5f, 7.5f));
    PrincipalTuto::BlancPointe = pointe;
    Joue(cible);
    ASSERT_TRUE(principal().Etape == 11 || principal().Etape == 13) << principal().Etape;
    Entre(12);
  }
}

TEST_F(InputTutoTest, TheTargetViewNarrowsToTheBallSetsFieldInAFifthOfASecond) {
  Pratique(12);
  for (int jeu = 1; jeu <= 5; ++jeu) {
    SCOPED_TRACE(jeu);
    game::Progression::Boule = jeu;
    Souris(court, true, 3);  // 0.1 s
    EXPECT_GT(CamCible().fieldOfView, 11.0f - jeu + 0.5f);
    Souris(court, true, 4);
    EXPECT_FLOAT_EQ(CamCible().fieldOfView, 11.0f - jeu);
    Souris(bande, false);
  }
}

// The hint pop-up: a drag up from the strip, past 0.05 of the screen's
// height with the mouse and 0.1 with a finger, but not from the screen's
// sides; a watch goes on over the next gestures until it triggers; never
// two pop-ups at once.
class AlerteTutoTest : public InputTutoTest {
 protected:
  AlerteTutoTest() { Pratique(12); }

  int montrees() const { return log.Count("Montre alerte"); }
  bool montree() { return static_cast<bool>(eng().FindComponent<game::UITuto>()->AlerteInstance); }

  const Vec2 bas{kW / 2, 0.02f * kH};
};

TEST_F(AlerteTutoTest, WithTheMouse) {
  Glisse({0.1f * kH, bas.y}, {0.1f * kH, bas.y + 0.15f * kH}, 4);
  Souris(bas, false);
  EXPECT_EQ(montrees(), 0) << "at the side";
  // The watch starts at the first held frame, 0.01 up.
  Glisse(bas, bas + Vec2{0, 0.04f * kH}, 4);
  Souris(bas, false);
  EXPECT_EQ(montrees(), 0);
  Glisse(bas, bas + Vec2{0, 0.07f * kH}, 4);
  EXPECT_EQ(montrees(), 1) << "the watch of the first drag goes on";
  Glisse(bas + Vec2{0, 0.07f * kH}, bas + Vec2{0, 0.18f * kH}, 4);
  Souris(bas, false);
  EXPECT_EQ(montrees(), 1) << "one is showing";
}

TEST_F(AlerteTutoTest, WithAFinger) {
  Telephone();
  Doigts({{0.1f * kH, bas.y}});
  Doigts({{0.1f * kH, bas.y + 0.15f * kH}});
  Doigts({});
  EXPECT_EQ(montrees(), 0) << "at the side";
  Doigts({bas});
  Doigts({bas + Vec2{0, 0.09f * kH}});
  Doigts({});
  EXPECT_EQ(montrees(), 0) << "not yet 0.1";
  Doigts({bas + Vec2{0, 0.05f * kH}});
  Doigts({bas + Vec2{0, 0.12f * kH}});
  EXPECT_EQ(montrees(), 1) << "the watch of the first touch goes on";
  Doigts({});
  Doigts({bas});
  EXPECT_FALSE(montree()) << "a new watch takes the pop-up away";
  Doigts({bas + Vec2{0, 0.15f * kH}});
  Doigts({});
  EXPECT_EQ(montrees(), 2);
}

// Fingers that vanish without an end close the aim and its view fully; the
// next aim opens from the finger and throws once grown.
TEST_F(InputTutoTest, FingersVanishingWithoutAnEndCloseTheAim) {
  Pratique(12);
  Telephone();
  CamCibleTuto& camera = *CamCible().object().GetComponent<CamCibleTuto>();
  CamCibleTuto::Vise = true;
  camera.Zoom();
  Doigts({}, 1);
  EXPECT_FALSE(CamCibleTuto::Vise);
  EXPECT_FALSE(CamCible().enabled());
  te.RunSeconds(0.5);
  EXPECT_FALSE(CamCibleTuto::ZoomOK) << "the growth was stopped";
  const Vec2 doigt = Ecran(Sol(0, 4));
  Doigts({doigt}, 4);
  EXPECT_FALSE(CamCibleTuto::ZoomOK);
  Doigts({doigt}, kApresZoom - 4);
  EXPECT_TRUE(CamCibleTuto::ZoomOK);
  Doigts({});
  EXPECT_TRUE(PrincipalTuto::Lancer);
}

// A second finger cancels the aim only when both stored touches lie above
// the strip; none has been stored for touch 1 until a two-finger gesture
// was taken.
TEST_F(InputTutoTest, ASecondFingerCancelsOnlyOnceTwoTouchesWereStored) {
  Pratique(12);
  Telephone();
  const Vec2 a = Ecran(Sol(0, 4)), b = Ecran(Sol(0.5f, 5));
  Doigts({a}, 2);
  ASSERT_TRUE(CamCibleTuto::Vise);
  Doigts({a, b}, 2);
  EXPECT_TRUE(CamCibleTuto::Vise) << "touch 1 never stored";
  Doigts({});
  Entre(12);
  ASSERT_TRUE(Poses());

  Plan::CamPlanOn = true;  // a pinch stores both
  Doigts({a, b});
  Plan::CamPlanOn = false;
  Doigts({});
  Doigts({a}, 2);
  ASSERT_TRUE(CamCibleTuto::Vise);
  Doigts({a, b});
  EXPECT_FALSE(CamCibleTuto::Vise);
  EXPECT_FALSE(PrincipalTuto::Lancer);
}

TEST_F(InputTutoTest, NothingIsAimedWhileADialogShows) {
  Pratique(12);
  Entre(13);
  Souris(court, true, kApresZoom);
  EXPECT_FALSE(CamCibleTuto::Vise);
  Souris(court, false);
  EXPECT_FALSE(PrincipalTuto::Lancer);
}

// Two fingers on the enlarged overhead view pinch it, within 0.7 to 2
// whatever its offset across.
TEST_F(InputTutoTest, ThePinchOfTheEnlargedOverheadViewKeepsWithinItsRange) {
  Pratique(12);
  Telephone();
  engine::Camera& plan = *eng().Find("CameraPlan")->GetComponent<engine::Camera>();
  plan.transform().SetPosition({1, plan.transform().position().y, 5});
  Plan::CamPlanOn = true;
  struct Cas {
    float avant, ecart, apres;  // size, fingers' spread from 100 px, size
  };
  for (const Cas c : {Cas{1, -20, 11}, Cas{1, -1, 1.5f}, Cas{1, 1, 0.7f}, Cas{1.2f, 0.2f, 1.1f}}) {
    plan.orthographicSize = c.avant;
    Doigts({{600, 400}, {700, 400}});
    Doigts({{600, 400}, {700 + c.ecart, 400}});
    EXPECT_NEAR(plan.orthographicSize, std::clamp(c.apres, 0.7f, 2.0f), 1e-4f) << c.avant << " " << c.ecart;
    Doigts({});
  }
  Plan::CamPlanOn = false;
}

}  // namespace
}  // namespace game_test
