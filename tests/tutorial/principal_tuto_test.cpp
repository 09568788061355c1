/*
 * Checks the tutorial's step machine on the loaded scene: what a start creates, what the drops put
 * on the court, how a throw at rest moves the step, how leaving ends the scene and where the track
 * is painted. No throw is really flown: Entre() enters a step, Poses() waits for the dropped
 * bodies to lie still, and Lance() puts the ball down and starts the rest wait. That order matters
 * in the judgement test, where a target displaced by a millimetre already counts as moved. The
 * bodies and flags are statics of PrincipalTuto, so the tests that loop over cases start again or
 * enter the step again for each one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "play/marque_sol.h"
#include "profile/traductions.h"
#include "tuto_fixture.h"

namespace game_test {
namespace {

using engine::Vec3;

class PrincipalTutoTest : public TutoFixture {};

TEST_F(PrincipalTutoTest, ADirectStartSpawnsThePersistentObjectsAndOpensTheChapterMenu) {
  // Both objects are absent before the scene loads, so finding them afterwards shows that the
  // start itself created them.
  ASSERT_EQ(eng().Find("Sons"), nullptr);
  ASSERT_EQ(eng().Find("Fade"), nullptr);
  Demarre();
  EXPECT_NE(eng().Find("Sons"), nullptr);
  EXPECT_NE(eng().Find("Fade"), nullptr);
  EXPECT_TRUE(principal().can->activeSelf());
  EXPECT_TRUE(PrincipalTuto::camPlan->GetComponent<engine::Camera>()->enabled());
  EXPECT_EQ(PrincipalTuto::mainCam.get(), eng().Find("Main Camera"));
  EXPECT_TRUE(PrincipalTuto::BlancPointe);
  EXPECT_EQ(eng().time().targetFrameRate, PrincipalTuto::kFrameRate);
  EXPECT_FLOAT_EQ(PrincipalTuto::longFlecheJ1, 2.9f);
  EXPECT_EQ(game::Traductions::Textes().size(), 52u);
  for (int i : {16, 18, 19, 20, 21, 22, 23, 24}) EXPECT_TRUE(Montre(i)) << i;
}

TEST_F(PrincipalTutoTest, DropsReplaceTheBallInHandAndTheJackButAddTargets) {
  Demarre();
  PrincipalTuto& p = principal();
  // Two rounds are needed, since after a single drop replacing and adding would give the same
  // count.
  for (int i = 0; i < 2; ++i) {
    p.Drop();
    p.DropCoch();
    p.DropTarget();
  }
  // Counts rigid bodies named after the model with the "(Clone)" suffix. No frame runs between the
  // drops and the count, so a replaced copy must already be impossible to find.
  auto copies = [&](const std::string& modele) {
    int n = 0;
    for (engine::Rigidbody* rb : eng().FindComponents<engine::Rigidbody>()) n += rb->object().name() == modele + "(Clone)";
    return n;
  };
  EXPECT_EQ(copies(PrincipalTuto::kBlanche), 1);
  EXPECT_EQ(copies(PrincipalTuto::kCoch), 1);
  EXPECT_EQ(copies(PrincipalTuto::kNoire), 2);
  EXPECT_EQ(PrincipalTuto::bec.get(), PrincipalTuto::Bblanche.get());
  EXPECT_EQ(PrincipalTuto::Bblanche->transform().position(), (Vec3{0, 1, -1.83f}));
  EXPECT_EQ(PrincipalTuto::Bouchon->transform().position(), (Vec3{0, 0.15f, 5.9f}));
  const Vec3 cible = PrincipalTuto::Bnoire->transform().position();
  // The target lands at x = -0.25 or 0.25, so only the distance from the axis is fixed; its height
  // and depth are those of the jack.
  EXPECT_FLOAT_EQ(std::abs(cible.x), 0.25f);
  EXPECT_EQ((Vec3{0, cible.y, cible.z}), (Vec3{0, 0.15f, 5.9f}));
}

TEST_F(PrincipalTutoTest, TargetsFallLeftAndRightOfTheAxis) {
  Demarre();
  bool gauche = false, droite = false;
  // If both sides are equally likely, forty drops all on one side come up about once in 2^39 runs,
  // so the test does not depend on luck in practice.
  for (int i = 0; i < 40; ++i) {
    principal().DropTarget();
    (PrincipalTuto::Bnoire->transform().position().x < 0 ? gauche : droite) = true;
  }
  EXPECT_TRUE(gauche && droite);
}

// The judgement of a practice throw, once every body is at rest.
TEST_F(PrincipalTutoTest, ARestingThrowIsJudgedAndMovesTheStep) {
  struct Cas {
    const char* nom;
    int etape;
    bool validAvant;      // a carreau or a swipe counted during the flight
    Vec3 cible;           // how the target ball is moved during the throw
    bool cibleSortie;     // it left play
    bool cochBouge;       // the jack is moved
    int apres;
  };
  // Success leads to the step plus one, failure to the step minus one. Steps 12 and 16 succeed
  // when the target moved or left play, whatever the jack did. Steps 14 and 18 depend on Valid
  // instead: in the "no carreau" row the target moves 20 cm and the step still falls back to 13.
  const Cas kCas[] = {
      {"target untouched", 12, false, {}, false, false, 11},
      {"target moved a millimetre", 12, false, {0.001f, 0, 0}, false, false, 13},
      {"target knocked out", 12, false, {}, true, false, 13},
      {"only the jack moved", 12, false, {}, false, true, 11},
      {"pointing, target touched", 16, false, {0, 0, 0.01f}, false, false, 17},
      {"pointing, target untouched", 16, false, {}, false, false, 15},
      {"carreau made", 14, true, {}, false, false, 15},
      {"no carreau, target moved", 14, false, {0, 0, 0.2f}, false, false, 13},
      {"spin swiped in flight", 18, true, {}, false, false, 19},
      {"no spin swipe", 18, false, {}, false, false, 17},
  };
  Demarre();
  for (const Cas& c : kCas) {
    SCOPED_TRACE(c.nom);
    Entre(c.etape);
    // The previous row ended with all three bodies removed, so entering the step has to drop new
    // ones before anything below can use them.
    ASSERT_TRUE(PrincipalTuto::Bblanche && PrincipalTuto::Bnoire && PrincipalTuto::Bouchon);
    ASSERT_TRUE(Poses());
    // The ball is put down well away from where DropTarget() places the target (x of 0.25 either
    // side, z = 5.9), so only the row's own change can disturb it.
    Lance(-1, 3);
    // Set once the wait is running, as a carreau or a swipe during the flight would set it.
    PrincipalTuto::Valid = c.validAvant;
    SceneObject& cible = *PrincipalTuto::Bnoire;
    // Moving a body wakes it, and it settles again: an untouched one stays put.
    if (c.cibleSortie)
      eng().DestroyImmediate(cible);
    else if (c.cible != Vec3{})
      cible.transform().SetPosition(cible.transform().position() + c.cible);
    // Ten centimetres is a hundred times the move that counts for the target, yet for the jack it
    // must not earn the step.
    if (c.cochBouge)
      PrincipalTuto::Bouchon->transform().SetPosition(PrincipalTuto::Bouchon->transform().position() + Vec3{0.1f, 0, 0});
    ASSERT_TRUE(te.RunUntil([&] { return principal().Etape != c.etape; }, 900));
    EXPECT_EQ(principal().Etape, c.apres);
    EXPECT_FALSE(PrincipalTuto::Lancer);
    EXPECT_FALSE(PrincipalTuto::Mouv);
    EXPECT_EQ(messages().Affichage, MessagesTuto::kDialogue);
    // The removal may come a frame after the step changes, so one frame passes before the
    // references are checked.
    te.Step();
    EXPECT_FALSE(PrincipalTuto::Bblanche || PrincipalTuto::Bnoire || PrincipalTuto::Bouchon) << "removed after it";
  }
}

TEST_F(PrincipalTutoTest, ARestWaitWithNothingLeftEndsAfterOnePhysicsStep) {
  Demarre();
  // The step is assigned directly instead of through Entre(), so nothing is dropped and the wait
  // has no body to watch. With no target moved, step 12 then falls back to 11.
  principal().Etape = 12;
  principal().LanceSleep();
  EXPECT_TRUE(PrincipalTuto::Mouv);
  EXPECT_TRUE(log.Contains("LanceSleep()"));
  te.Step();
  EXPECT_EQ(principal().Etape, 11);
  EXPECT_FALSE(PrincipalTuto::Mouv);
}

TEST_F(PrincipalTutoTest, LeavingRaisesALevelOfZeroOrLessOnceAndGoesToTheMenu) {
  struct Cas {
    int stocke, niveau;
  };
  for (const Cas c : {Cas{0, 1}, Cas{4, 4}, Cas{-2, 1}}) {
    SCOPED_TRACE(c.stocke);
    // Stored before the scene starts, so that the start runs with it. Levels 0 and -2 both end as
    // 1, while 4 stays 4.
    store().SetInt("niveau", c.stocke);
    Demarre();
    log.Clear();
    messages().SetSeqence(4);
    // The second call is logged as well, hence two "quit" lines, but it must neither raise the
    // level again (1 would become 2) nor ask for another scene change.
    messages().SetSeqence(4);
    EXPECT_TRUE(PrincipalTuto::Fin);
    EXPECT_FALSE(principal().can->activeSelf());
    EXPECT_FALSE(PrincipalTuto::camPlan->GetComponent<engine::Camera>()->enabled());
    EXPECT_EQ(game::Progression::Niveau, c.niveau);
    EXPECT_EQ(store().GetInt("niveau"), c.niveau);
    EXPECT_EQ(log.Count("quit"), 2);
    EXPECT_FALSE(log.Contains("ignored: a change to scene")) << "one scene change only";
    // Waiting for the menu also lets the scene change finish before the next row loads the
    // tutorial again.
    ASSERT_TRUE(te.RunUntil([&] { return eng().activeScene().number == PrincipalTuto::kMenu; }, 120));
  }
}

TEST_F(PrincipalTutoTest, TheTrackIsPaintedUnderARollingBallOnly) {
  Demarre();
  PrincipalTuto& p = principal();
  engine::Texture& t = *p.tex2;
  // Counts the texels whose red is above 0.99, reading the whole surface so that paint in an
  // unexpected place is counted too.
  auto blancs = [&] {
    int n = 0;
    for (int y = 0; y < t.height(); ++y)
      for (int x = 0; x < t.width(); ++x) {
        engine::Color c;
        game::MarqueSol::Lis(t, x, y, c);
        n += c.r > 0.99f;
      }
    return n;
  };
  te.Step();
  // One call paints exactly one texel, and the count must still be 1 after the two calls that
  // follow.
  p.Trace({0, 0.1625f, 5});
  EXPECT_EQ(blancs(), 1);
  p.Trace({30, 0.1625f, 5});  // off the surface
  p.Trace({0, 3, 5});         // flying: the ray does not reach it
  EXPECT_EQ(blancs(), 1);
}

// Each missing part of the track surface is named in the log by its number.
TEST_F(PrincipalTutoTest, AMissingTrackSurfacePartIsLoggedAndNothingPainted) {
  struct Cas {
    const char* manque;
    const char* journal;  // null: nothing logged
    std::function<void(PrincipalTuto&, engine::Engine&)> retire;
  };
  // The first four rows each break one link: the renderer, its material, that material's texture,
  // then the collider. The last destroys the surface object itself, and Trace() must then stay
  // silent instead of logging a number.
  const Cas kCas[] = {
      {"renderer", "1", [](PrincipalTuto& p, engine::Engine&) { p.rend = nullptr; }},
      {"material", "2", [](PrincipalTuto& p, engine::Engine&) { p.rend->material = nullptr; }},
      {"texture", "3", [](PrincipalTuto& p, engine::Engine&) { p.rend->material->mainTexture = nullptr; }},
      {"collider", "4", [](PrincipalTuto& p, engine::Engine&) { p.colli = nullptr; }},
      {"surface", nullptr, [](PrincipalTuto&, engine::Engine& e) { e.DestroyImmediate(*e.Find("ColliderTrace")); }},
  };
  for (const Cas& c : kCas) {
    SCOPED_TRACE(c.manque);
    Demarre();
    PrincipalTuto& p = principal();
    // A copy of the pixels, taken before the part is removed. The comparison goes through tex2,
    // which stays reachable even when the material has lost its texture.
    const engine::Image avant = p.tex2->pixels();
    c.retire(p, eng());
    te.Step();
    // The expected text is a single digit, which many an earlier line could contain, so the log is
    // emptied just before the call.
    log.Clear();
    p.Trace({0, 0.1625f, 5});
    if (c.journal) {
      EXPECT_TRUE(log.Contains(c.journal));
    } else {
      EXPECT_FALSE(log.HasLevel(engine::LogLevel::Info));
    }
    EXPECT_TRUE(p.tex2->pixels().rgba == avant.rgba) << "nothing painted";
  }
}

}  // namespace
}  // namespace game_test
