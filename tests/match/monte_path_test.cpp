// The scoring flights at the end of a mène, played on the solo scene.
#include "match/monte_path.h"

#include <gtest/gtest.h>

#include "engine/core/tween.h"
#include "engine/render/mesh_renderer.h"
#include "solo_fixture.h"

namespace game_test {
namespace {

using engine::Vec3;
using game::MontePath;

class MontePathTest : public SoloFixture {
 protected:
  MontePath& monte() { return *eng().FindComponent<MontePath>(); }
  engine::SceneObject& vol() { return *monte().BouleMonte; }

  // A mène whose last ball leaves the court in the given order from the jack.
  void JoueMene(const std::vector<Vec3>& blanches, const std::vector<Vec3>& noires) {
    Demarre();
    Mene({0, 0, 5}, blanches, noires);
  }
  // Runs until the flights have started.
  void AttendsMontee() { ASSERT_TRUE(te.RunUntil([] { return Principal::Montee; }, 120)); }
};

TEST_F(MontePathTest, EachScoringBallFliesToItsBoardFarthestFirstAddingAPoint) {
  // White holds the three best places: +3.
  JoueMene({{0.1f, 0, 5}, {0.2f, 0, 5}, {0.3f, 0, 5}}, {{0.8f, 0, 5}, {0.9f, 0, 5}, {1, 0, 5}});
  AttendsMontee();
  const std::vector<engine::Ref<engine::SceneObject>> classement = principal().Classement;
  ASSERT_GE(classement.size(), 3u);
  const int avant = Principal::ScoreBlanc;
  for (int vol_ = 0; vol_ < 3; ++vol_) {
    SCOPED_TRACE(vol_);
    // The farthest of the scoring balls goes first; it leaves its place unseen.
    const engine::SceneObject& boule = *classement[2 - vol_];
    ASSERT_TRUE(te.RunUntil([&] { return !boule.GetComponent<engine::MeshRenderer>()->enabled(); }, 40));
    EXPECT_TRUE(vol().activeSelf());
    EXPECT_EQ(Principal::ScoreBlanc, avant + vol_);
    ASSERT_TRUE(te.RunUntil([&] { return Principal::ScoreBlanc == avant + vol_ + 1; }, 40));
    // Each arrival pops the white total.
    EXPECT_GT(ui().UIScoreBlanc[5]->transform().localScale().x, 1.2f);
  }
  ASSERT_TRUE(te.RunUntil([] { return !Principal::Montee; }, 10));
  EXPECT_FALSE(Principal::AnimFin);
  EXPECT_EQ(Principal::ScoreBlanc, avant + 3);
  EXPECT_EQ(Texte(ui().UIScoreBlanc[5]), std::to_string(avant + 3) + " / 13");
  EXPECT_TRUE(monte().RemonteBlanche);
}

TEST_F(MontePathTest, BlackPointFliesToTheBlackBoard) {
  JoueMene({{0.5f, 0, 5}, {0.6f, 0, 5}, {0.7f, 0, 5}}, {{0.1f, 0, 5}, {1, 0, 5}, {1.1f, 0, 5}});
  AttendsMontee();
  EXPECT_FALSE(monte().RemonteBlanche);
  EXPECT_EQ(monte().path[0], monte().UIN->transform().position());
  ASSERT_TRUE(te.RunUntil([] { return !Principal::Montee; }, 60));
  EXPECT_EQ(Principal::ScoreNoir, 1);
  EXPECT_EQ(Principal::ScoreBlanc, 0);
}

TEST_F(MontePathTest, NoFlightAfterThePointThatWinsTheMatch) {
  Demarre();
  ASSERT_TRUE(AttendsEnMain("Coch"));
  Principal::ScoreBlanc = 11;
  Mene({0, 0, 5}, {{0.1f, 0, 5}, {0.2f, 0, 5}, {0.3f, 0, 5}}, {{0.8f, 0, 5}, {0.9f, 0, 5}, {1, 0, 5}});
  AttendsMontee();
  const engine::Ref<engine::SceneObject> meilleure = principal().Classement[0];
  ASSERT_TRUE(te.RunUntil([] { return Principal::ScoreBlanc == 13; }, 120));
  EXPECT_FALSE(Principal::Montee);
  // The closest ball, last in line, stays on the court.
  ASSERT_TRUE(meilleure);
  EXPECT_TRUE(meilleure->GetComponent<engine::MeshRenderer>()->enabled());
  te.RunSeconds(1.5);
  EXPECT_EQ(Principal::ScoreBlanc, 13);
  EXPECT_TRUE(Principal::Fin);
  EXPECT_FALSE(Principal::AnimFin);
  EXPECT_TRUE(monte().boules.empty());
}

TEST_F(MontePathTest, TheFlightShrinksAlongItsArcFromTheBallToTheBoard) {
  Demarre();
  te.Step(1);
  MontePath& m = monte();
  m.Echelle = 2;
  m.path = {Vec3{1, 2, -1}, Vec3{0.5f, 3, 2}, Vec3{0, 0, 5}};
  vol().SetActive(true);
  struct Cas {
    float r, echelle;
  };
  for (const Cas c : {Cas{0, 2}, Cas{0.5f, 2 * 0.8625f}, Cas{1, 2 * 0.15f}}) {
    m.Duree(c.r);
    EXPECT_NEAR(vol().transform().localScale().x, c.echelle, 1e-5f) << c.r;
  }
  m.Duree(0);
  EXPECT_LT(Vec3::Distance(vol().transform().position(), m.path[2]), 1e-4f);
  m.Duree(1);
  EXPECT_LT(Vec3::Distance(vol().transform().position(), m.path[0]), 1e-4f);
}

}  // namespace
}  // namespace game_test
