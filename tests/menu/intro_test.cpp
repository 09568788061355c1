// The title intro: letters popping as the ball passes them, the end of the
// "e_1" letter's pop ending the intro, the ball's events and the line that
// follows it, and the final pose of a later visit.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/animator.h"
#include "engine/core/engine.h"
#include "engine/render/line_renderer.h"
#include "menu/intro.h"
#include "menu/intro_boule_noire.h"
#include "menu/scale_text.h"
#include "menu_fixture.h"

namespace game_test {
namespace {

using engine::Vec3;
using game::Intro;
using game::MenuPrincipal;

// The tests open the menu scene and follow the ball as it rolls past the title, setting off the
// letters, drawing a line on the ground and striking the jack. Two of them switch off the ball's
// animator, to place the ball or start the pops by hand; the others let the animation run.
// MenuPrincipal::FinIntro is the static flag that the "e_1" letter's pop raises, and the menu's
// start routine waits for it. A later visit finds it already raised and goes straight to the final
// pose. Vectors are compared axis by axis within a tolerance.
void ExpectNear(Vec3 a, Vec3 b, float tolerance = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, tolerance);
  EXPECT_NEAR(a.y, b.y, tolerance);
  EXPECT_NEAR(a.z, b.z, tolerance);
}

class IntroTest : public MenuFixture {
 protected:
  // Looked up at each call, because opening the menu again builds a new scene with a new Intro.
  // Valid only once Ouvre has run.
  Intro& intro() { return *eng().Find("Main")->GetComponent<Intro>(); }
  engine::SceneObject& boule() { return *intro().BouleNoire; }
  engine::LineRenderer& ligne() { return *intro().Trace->GetComponent<engine::LineRenderer>(); }
  // Opens the menu and waits until the intro has started.
  void Joue() {
    Ouvre();
    // ASSERT_TRUE needs a function that returns void. On failure it leaves Joue only, and the
    // calling test goes on.
    ASSERT_TRUE(te.RunUntil([&] { return intro().Apparition; }, 60));
  }
};

TEST_F(IntroTest, ALetterPopsOnceWhenTheBallIsPastItNotLevelWithIt) {
  Joue();
  // The ball held by hand.
  boule().GetComponent<engine::Animator>()->SetEnabled(false);
  engine::SceneObject& lettre = *intro().lettres[2];
  const float x = lettre.transform().position().x;
  // Exactly level with the letter: the comparison is strict, so equality must not start the pop.
  boule().transform().SetPosition({x, 1.25f, -2.37f});
  te.Step(2);
  EXPECT_FALSE(intro().departs[2]) << "level with the ball";
  EXPECT_EQ(lettre.transform().localScale().x, 0);
  boule().transform().SetPosition({x + 0.001f, 1.25f, -2.37f});
  te.Step(1);
  EXPECT_TRUE(intro().departs[2]);
  EXPECT_FALSE(intro().departs[3]);
  // Letters run from left to right and departs shares their index, so a ball past letter 2 has
  // also passed 0 and 1.
  EXPECT_TRUE(intro().departs[0] && intro().departs[1]) << "the letters behind it too";
  // Longer than one pop, which the next test places between 1.9 and 2.1 seconds.
  te.RunSeconds(2.1);
  ExpectNear(lettre.transform().localScale(), Vec3::One());
  EXPECT_FALSE(eng().tweens().IsTweening(lettre));
  // Back and past again: no second pop.
  boule().transform().SetPosition({x - 1, 1.25f, -2.37f});
  // A step with the ball behind the letter, so that the intro really sees it pass a second time.
  // The flag in departs must keep the pop from starting again.
  te.Step(1);
  boule().transform().SetPosition({x + 1, 1.25f, -2.37f});
  te.Step(1);
  EXPECT_FALSE(eng().tweens().IsTweening(lettre));
  ExpectNear(lettre.transform().localScale(), Vec3::One());
}

TEST_F(IntroTest, TheEndOfTheE1LettersPopEndsTheIntroWhileOthersStillGrow) {
  Joue();
  boule().GetComponent<engine::Animator>()->SetEnabled(false);
  game::ScaleText* e1 = nullptr;
  for (const auto& l : intro().lettres)
    if (l->name().find("e_1") != std::string::npos) e1 = l->GetComponent<game::ScaleText>();
  ASSERT_NE(e1, nullptr);
  // The pop is started by hand at 0 s and the first letter's at 1 s. At 1.9 s the intro is still
  // on; at 2.1 s "e_1" has finished while the first letter is only 1.1 s into its own pop.
  e1->Scale();
  te.RunSeconds(1);
  intro().lettres[0]->GetComponent<game::ScaleText>()->Scale();
  te.RunSeconds(0.9);
  EXPECT_FALSE(MenuPrincipal::FinIntro);
  te.RunSeconds(0.2);
  EXPECT_TRUE(MenuPrincipal::FinIntro);
  EXPECT_TRUE(eng().tweens().IsTweening(*intro().lettres[0])) << "a later letter is still growing";
}

TEST_F(IntroTest, TheBallsEventsDrawTheLineBehindItAndStartTheJack) {
  Joue();
  auto& b = *boule().GetComponent<game::IntroBouleNoire>();
  auto& roule = *boule().GetComponent<engine::Animator>();
  auto& coch = *intro().Coch->GetComponent<engine::Animator>();
  EXPECT_NEAR(boule().transform().localScale().x, Intro::kEchelleBoule, 1e-5f);
  // Each flag records that its event has been seen, so the checks tied to a first frame run once.
  bool touche = false, fini = false, cochParti = false;
  float xFin = 0;
  // Ends with the ball's animation; the cap of 300 steps keeps a roll that never stops from
  // hanging the test.
  for (int i = 0; i < 300 && roule.playing(); ++i) {
    te.Step();
    const float x = boule().transform().position().x;
    if (b.TraceSol && !touche) {
      touche = true;
      // The first frame on the ground: where the line starts.
      EXPECT_NEAR(x, -1.7f, 0.1f);
      EXPECT_NEAR(boule().transform().position().y, 1.253f, 0.06f);
    }
    if (b.TraceSol) {
      // While the ball is on the ground, point 0 of the line follows it and point 1 stays where it
      // touched down.
      EXPECT_FLOAT_EQ(ligne().GetPosition(0).x, x);
      EXPECT_FLOAT_EQ(ligne().GetPosition(1).x, -1.7f);
    }
    // TraceSol has dropped after being up: the ball has left the ground line, and the line's end
    // is noted to check later that it stays put.
    if (touche && !b.TraceSol && !fini) {
      fini = true;
      xFin = ligne().GetPosition(0).x;
    }
    // The jack starts moving while the ball is still drawing its line, so the strike comes before
    // the end of the trace.
    if (coch.playing() && !cochParti) {
      cochParti = true;
      EXPECT_GT(x, 0.6f) << "struck as the ball reaches it";
      EXPECT_TRUE(b.TraceSol);
    }
  }
  EXPECT_TRUE(touche && fini && cochParti);
  EXPECT_NEAR(xFin, 2.18f, 0.05f);
  EXPECT_FALSE(roule.playing()) << "stopped at its end";
  ExpectNear(boule().transform().position(), {2.2f, 1.253f, -2.37f}, 0.005f);
  EXPECT_EQ(ligne().GetPosition(0).x, xFin) << "the line keeps its last shape";
  // Time for the jack's own animation to come to rest, in the same place as in the final pose of a
  // later visit.
  te.RunSeconds(1);
  ExpectNear(intro().Coch->transform().position(), {1.37f, 1.13f, -1.86f});
}

TEST_F(IntroTest, TheMenusStartRoutineEndsAfterTheIntroAndALaterVisitShowsTheFinalPose) {
  // No nickname is stored, so the routine's last step logs a message that shows when it has been
  // reached.
  Ouvre("");
  ASSERT_TRUE(te.RunUntil([&] { return intro().Apparition; }, 60));
  te.RunSeconds(3);
  EXPECT_FALSE(MenuPrincipal::FinIntro);
  // Three seconds in, the intro is still playing and the routine must still be waiting for it.
  EXPECT_FALSE(log.Contains("PAS DE NOM !!!"));
  ASSERT_TRUE(te.RunUntil([] { return MenuPrincipal::FinIntro; }, 200));
  te.Step(3);
  EXPECT_TRUE(log.Contains("PAS DE NOM !!!")) << "the routine's last step";

  // FinIntro is still true from the first visit, since only the fixture's constructor lowers it;
  // that is what makes this a later visit.
  Ouvre("");
  te.Step(3);
  EXPECT_FALSE(intro().Apparition);
  ExpectNear(boule().transform().position(), {2.2f, 1.253f, -2.37f});
  // The turned forward axis is compared rather than Euler angles, which are ambiguous at a pitch
  // of 90 degrees.
  ExpectNear(boule().transform().rotation() * Vec3{0, 0, 1}, engine::Quat::Euler({90, 0, 0}) * Vec3{0, 0, 1});
  ExpectNear(intro().Coch->transform().position(), {1.37f, 1.13f, -1.86f});
  ExpectNear(intro().Coch->transform().eulerAngles(), {0, 0, 0});
  for (const auto& l : intro().lettres) ExpectNear(l->transform().localScale(), Vec3::One());
  ASSERT_EQ(ligne().positionCount(), 2);
  // The same two ends as the line drawn by the rolling ball: 2.18 and -1.7.
  ExpectNear(ligne().GetPosition(0), {2.18f, 1.01f, -2.4f});
  ExpectNear(ligne().GetPosition(1), {-1.7f, 1.01f, -2.4f});
  EXPECT_FALSE(boule().GetComponent<engine::Animator>()->playing());
  EXPECT_FALSE(intro().Coch->GetComponent<engine::Animator>()->playing());
  te.RunSeconds(1);
  SCOPED_TRACE("nothing moves it");
  ExpectNear(boule().transform().position(), {2.2f, 1.253f, -2.37f});
}

}  // namespace
}  // namespace game_test
