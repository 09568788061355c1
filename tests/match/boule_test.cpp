// Balls thrown with the real throw on the plain court, without random error.
#include "match/boule.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "engine/physics/rigidbody.h"
#include "engine/render/texture.h"
#include "play/jeux_de_boules.h"
#include "play/physique_boules.h"
#include "solo_fixture.h"

namespace game_test {
namespace {

class BouleTest : public SoloFixture {
 protected:
  // A match whose jack lies out of the way at the far right of its zone.
  void Prepare() {
    Demarre();
    Joue("Coch", 1.0f, 6.8f);
    ASSERT_TRUE(Attends());
  }

  // Gives a side ball set `jeu`, as the start of a match does.
  void Jeu(int jeu, bool blanc) {
    game::JeuxDeBoules::Jauges j;
    ASSERT_TRUE(game::JeuxDeBoules::JaugesDuJeu(jeu, blanc, 0.5f, 0.5f, j));
    Principal::jauge1 = j.pointe;
    Principal::jauge2 = j.rebond;
    if (blanc)
      principal().RegleJ1();
    else
      principal().RegleJ2(true);
  }

  struct Trajet {
    Vec3 vis, cercle, sol, repos;
    float drag = 0;
  };
  // Points the ball in hand at `cible`: where the marks were, where it first
  // touched the ground, where it came to rest.
  Trajet Pointe(Vec3 cible) {
    Trajet t;
    const engine::Ref<SceneObject> b = Principal::bec;
    const engine::Ref<engine::Rigidbody> rb = b->GetComponent<engine::Rigidbody>();
    Lance(cible);
    t.vis = eng().Find("vis")->transform().position();
    t.cercle = game::Viseur::Cible->transform().GetChild(0)->position();
    bool touche = false;
    for (int i = 0; i < 600 && Principal::Lancer && b; ++i) {
      te.Step(1);
      if (!touche && rb && rb->drag() > 0) {
        touche = true;
        t.sol = b->transform().position();
        t.drag = rb->drag();
      }
    }
    // A ball that left play rests nowhere near its circle.
    t.repos = b ? b->transform().position() : Vec3{0, 0, 100};
    return t;
  }
};

TEST_F(BouleTest, PointedBallsLandOnTheMarkAndRollToTheCircle) {
  Prepare();
  struct Cas {
    int jeu;
    bool blanc;
  };
  std::map<int, float> roule;  // roll by white's set, aimed at z 4
  for (Cas c : {Cas{0, true}, Cas{1, true}, Cas{2, true}, Cas{3, true}, Cas{4, true}, Cas{4, false}}) {
    for (float z : {2.5f, 4.0f, 6.0f}) {
      Prochaine(c.blanc ? "b" : "n");
      ASSERT_TRUE(AttendsEnMain("oule"));
      Jeu(c.jeu, c.blanc);
      const Trajet t = Pointe({-0.4f, game::BuildScene::kHautSol, z});  // on the court top, as the player aims
      const std::string cas = "set " + std::to_string(c.jeu + 1) + (c.blanc ? " white" : " black") + " at z " +
                              std::to_string(z);
      EXPECT_NEAR(t.sol.z, t.vis.z, 0.15f) << cas;
      EXPECT_NEAR(t.sol.x, t.vis.x, 0.02f) << cas;
      EXPECT_NEAR(t.repos.z, t.cercle.z, 0.1f) << cas;
      EXPECT_NEAR(t.repos.x, t.cercle.x, 0.04f) << cas;
      EXPECT_FLOAT_EQ(t.drag, c.blanc ? Principal::resistanceJ1 : Principal::resistanceJ2) << cas;
      if (c.blanc && z == 4.0f) roule[c.jeu] = t.repos.z - t.sol.z;
      ASSERT_TRUE(Attends());
    }
  }
  // A longer arrow rolls farther: sets 1, 3, 2, 4 by decreasing length.
  EXPECT_GT(roule[0], roule[2]);
  EXPECT_GT(roule[2], roule[1]);
  EXPECT_GT(roule[1], roule[3]);
}

// With the error removed, a pointed ball comes to rest inside the circle the
// pointing mark draws, for each of the player's sets, from the nearest aim
// to the far end (its circle 0.25 m from the court's end) and across the
// court. The computer's set 5, with the heaviest drag and the shortest
// arrow, rests past its circle by up to 11 cm.
class CerclePointe : public BouleTest, public ::testing::WithParamInterface<int> {};

TEST_P(CerclePointe, EveryPointedBallRestsInsideItsCircle) {
  constexpr float kDansLeCercle = 0.06f;  // the circle's radius
  constexpr float kJeuIA = 0.12f;  // the computer's set 5, past its circle
  constexpr float kCercleAuFond = 7.8f;
  const int jeu = GetParam();
  Prepare();
  for (const bool blanc : {true, false}) {
    if (!blanc && jeu != game::JeuxDeBoules::kJeuReglable) continue;  // the computer's sets 1-4 are white's
    game::JeuxDeBoules::Jauges j;
    ASSERT_TRUE(game::JeuxDeBoules::JaugesDuJeu(jeu, blanc, 0.5f, 0.5f, j));
    const float fleche =
        game::PhysiqueBoules::kMetresParFleche * game::JeuxDeBoules::Calcule(j, principal().RegleDecalage).longFleche;
    for (const float z : {2.5f, 4.0f, 5.5f, kCercleAuFond - fleche}) {
      for (const float x : {-0.6f, 0.0f, 0.6f}) {
        Prochaine(blanc ? "b" : "n");
        ASSERT_TRUE(AttendsEnMain("oule"));
        Jeu(jeu, blanc);
        const Trajet t = Pointe({x, game::BuildScene::kHautSol, z});
        const float ecart = std::hypot(t.repos.x - t.cercle.x, t.repos.z - t.cercle.z);
        EXPECT_LT(ecart, blanc ? kDansLeCercle : kJeuIA)
            << "set " << jeu + 1 << (blanc ? " white" : " black") << " aimed at (" << x << ", " << z << "): rests "
            << t.repos.z - t.cercle.z << " long, " << t.repos.x - t.cercle.x << " across";
        ASSERT_TRUE(Attends());
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Sets, CerclePointe, ::testing::Range(0, game::JeuxDeBoules::kJeux));

TEST_F(BouleTest, AShotAtARestingBallHitsItAndMakesACarreau) {
  Prepare();
  for (float z : {3.0f, 4.5f, 6.0f}) {
    Prochaine("n");
    engine::Ref<SceneObject> cible = &Joue("oir", 0.2f, z);
    ASSERT_TRUE(Attends());
    principal().NextDrop = "b";
    ASSERT_TRUE(AttendsEnMain("anc"));
    SceneObject& tir = *Principal::bec;
    Jeu(3, true);  // set 4: the smallest rebound but the computer's
    log.Clear();
    Lance({0.2f, 0, z}, false);
    // Each ball at rest but the one in hand has its detector, facing the camera.
    ASSERT_EQ(eng().FindAllWithTag("detecteur").size(), 1u);
    EXPECT_EQ(eng().FindWithTag("detecteur")->transform().parent(), &cible->transform());
    EXPECT_TRUE(eng().FindComponent<game::Bouchon>()->Lourd);
    ASSERT_TRUE(Attends());
    EXPECT_TRUE(log.Contains("Carreau de bouleBlanche(Clone) sur Sphere")) << z;
    // Knocked away, past the back line at times (the court has no back board).
    if (cible) {
      EXPECT_GT(cible->transform().position().z - z, 0.5f) << z;
    }
    // The shooter stays near the place of the ball it hit.
    EXPECT_LT(Vec3::Distance(tir.transform().position(), {0.2f, kBoule, z}), 0.3f) << z;
    EXPECT_FLOAT_EQ(tir.GetComponent<engine::Rigidbody>()->drag(), 0);  // reset by the ranking
    EXPECT_TRUE(eng().FindAllWithTag("detecteur").empty());
    EXPECT_TRUE(log.Contains("****Leger*****"));  // the ball set moving lightened the jack
    EXPECT_FALSE(eng().FindComponent<game::Bouchon>()->Lourd);
  }
}

TEST_F(BouleTest, ACarreauVibratesOnAPhoneWithTheVibrationsOn) {
  Prepare();
  struct Cas {
    engine::Platform platform;
    bool vibrations, vibre;
  } cas[] = {{engine::Platform::DesktopDevelopment, true, false},
             {engine::Platform::Android, false, false},
             {engine::Platform::Android, true, true}};
  for (const Cas& c : cas) {
    device.identity().Set(c.platform);
    game::Progression::Vibrations = c.vibrations;
    Prochaine("n");
    Joue("oir", 0.2f, 4.5f);
    ASSERT_TRUE(Attends());
    principal().NextDrop = "b";
    ASSERT_TRUE(AttendsEnMain("anc"));
    log.Clear();
    Lance({0.2f, 0, 4.5f}, false);
    ASSERT_TRUE(Attends());
    ASSERT_TRUE(log.Contains("Carreau de bouleBlanche(Clone)"));
    // No haptic device here: the vibration asked for is the log's line.
    EXPECT_EQ(log.Contains("Vibration: "), c.vibre) << static_cast<int>(c.platform) << c.vibrations;
  }
}

TEST_F(BouleTest, AShotBallTakesDragOneOnTheGround) {
  Prepare();
  Prochaine("b");
  ASSERT_TRUE(AttendsEnMain("anc"));
  auto* rb = Principal::bec->GetComponent<engine::Rigidbody>();
  Lance({0, 0, 4}, false);
  ASSERT_TRUE(te.RunUntil([&] { return rb->drag() > 0; }, 120));
  EXPECT_FLOAT_EQ(rb->drag(), 1);
}

TEST_F(BouleTest, ASwipeSpinsTheBallAsideAtItsFirstContact) {
  Prepare();
  float x[2];
  for (int effet = 0; effet < 2; ++effet) {
    Prochaine("b");
    ASSERT_TRUE(AttendsEnMain("anc"));
    SceneObject& b = *Principal::bec;
    Lance({0, 0, 4});
    b.GetComponent<game::Boule>()->swoosh = {effet ? 0.4f : 0.0f, 0};
    ASSERT_TRUE(Attends());
    x[effet] = b.transform().position().x;
  }
  EXPECT_NEAR(x[0], 0, 0.01f);
  EXPECT_GT(x[1], 0.03f);
}

TEST_F(BouleTest, ABallLeavingTheCourtIsRemoved) {
  Prepare();
  Prochaine("b");
  ASSERT_TRUE(AttendsEnMain("anc"));
  const engine::Ref<SceneObject> b(Principal::bec.get());
  Lance({0, 0, 9.5f}, false);
  ASSERT_TRUE(Attends());
  EXPECT_FALSE(b);
  EXPECT_TRUE(principal().Boules.empty());
  EXPECT_EQ(principal().NextDrop, "b");  // no ball ranked: white throws again
}

TEST_F(BouleTest, RollingBallsMarkTheGround) {
  Prepare();
  const engine::Image& traces = principal().tex2->pixels();
  auto blancs = [&] {
    int n = 0;
    for (std::size_t i = 3; i < traces.rgba.size(); i += 4) n += traces.rgba[i] == 255;
    return n;
  };
  EXPECT_EQ(blancs(), 0);
  Prochaine("b");
  ASSERT_TRUE(AttendsEnMain("anc"));
  Lance({0, 0, 3});
  ASSERT_TRUE(Attends());
  EXPECT_GT(blancs(), 5);
}

TEST_F(BouleTest, AFixedReticleAppliesNoErrorToEitherSide) {
  Prepare();
  for (const char* side : {"b", "n"}) {
    for (bool pointe : {true, false}) {
      Prochaine(side);
      ASSERT_TRUE(AttendsEnMain("oule"));
      SceneObject& b = *Principal::bec;
      Lance({0.3f, 0, 4}, pointe);
      te.Step(10);  // in flight
      const Vec3 p = b.transform().position();
      EXPECT_NEAR(p.x, 0.3f * (p.z + 1.83f) / (4 + 1.83f), 0.01f) << side << pointe;
      ASSERT_TRUE(Attends());
    }
  }
}

}  // namespace
}  // namespace game_test
