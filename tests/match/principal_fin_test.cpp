// Whole matches with scripted throws, to the end and its save.
#include <gtest/gtest.h>

#include <vector>

#include "profile/persistent_objects.h"
#include "solo_fixture.h"

namespace game_test {
namespace {

using game::Progression;

class FinTest : public SoloFixture {
 protected:
  // The mène is scored and the next one has begun, or the match is over.
  bool Suivante() {
    return te.RunUntil([] { return Principal::Fin || (!Principal::AnimFin && Principal::bec); }, 900);
  }

  const Vec3 kCoch{0, 0, 5};
  const std::vector<Vec3> kPres{{0.1f, 0, 5}, {-0.1f, 0, 5}, {0, 0, 5.15f}};
  const std::vector<Vec3> kLoin{{0.5f, 0, 5}, {0.6f, 0, 5}, {-0.5f, 0, 5}};
  const std::vector<Vec3> kDeuxPres{{0.1f, 0, 5}, {-0.1f, 0, 5}, {0, 0, 6}};
  const std::vector<Vec3> kTresLoin{{0.8f, 0, 5}, {-0.8f, 0, 5}, {0, 0, 5.9f}};
};

TEST_F(FinTest, AFreshProfileWinsItsFirstMatchAndKeepsIt) {
  Demarre();
  Mene(kCoch, kTresLoin, kDeuxPres);  // black 2
  ASSERT_TRUE(Suivante());
  EXPECT_EQ(Principal::ScoreNoir, 2);
  EXPECT_FALSE(Principal::Commence);
  int menes = 1;
  while (!Principal::Fin && menes < 8) {
    Mene(kCoch, kPres, kLoin);  // white 3
    ASSERT_TRUE(Suivante());
    ++menes;
  }
  ASSERT_TRUE(Principal::Fin);
  EXPECT_EQ(menes, 6);  // 3 + 3 + 3 + 3, then the first point of the fifth
  EXPECT_EQ(Principal::ScoreBlanc, 13);
  EXPECT_EQ(Principal::ScoreNoir, 2);
  ASSERT_TRUE(te.RunUntil([this] { return message().Affichage == 7; }, 120));
  EXPECT_FALSE(Principal::Montee);
  EXPECT_FALSE(Principal::AnimFin);
  // Reached level 1 at the start, so the win at level 1 raises it to 2.
  EXPECT_EQ(Progression::Niveau, 2);
  EXPECT_EQ(store().GetInt("niveau"), 2);
  EXPECT_TRUE(log.Contains("SOCIAL INTROUVABLE"));
  // Won by more than 5 points, without gravel.
  EXPECT_EQ(store().GetString("1"), "101");
  EXPECT_EQ(Progression::Etoiles[1], "101");
  // The end runs again once the scoring has stopped, and changes nothing.
  te.Step(90);
  EXPECT_EQ(Progression::Niveau, 2);
  EXPECT_EQ(log.Count("Affiche Victoire"), 1);
  EXPECT_FALSE(Principal::bec);
}

TEST_F(FinTest, AWinBelowTheHighestLevelSavesOnlyItsStars) {
  store().SetInt("niveau", 5);
  store().SetInt("level", 3);
  store().SetInt("Grav", 2);
  store().SetString("3", "100");
  Demarre();
  while (!Principal::Fin) {
    Mene(kCoch, kPres, kLoin);
    ASSERT_TRUE(Suivante());
  }
  ASSERT_TRUE(te.RunUntil([this] { return message().Affichage == 7; }, 120));
  EXPECT_EQ(Principal::ScoreBlanc, 13);
  EXPECT_EQ(store().GetInt("niveau"), 5);
  EXPECT_FALSE(log.Contains("SaveFinDePartie"));
  EXPECT_EQ(store().GetString("3"), "111");  // gravel and a 13-0 win add two stars
}

TEST_F(FinTest, AWinAtTheHighestLevelPostsWhenTheGamesServiceIsThere) {
  store().SetInt("niveau", 24);
  store().SetInt("level", 24);
  ASSERT_TRUE(game::PersistentObjects::FindOrSpawn(eng(), "Social"));
  te.Step(1);  // as the menu leaves it: started, and kept through scene loads
  Demarre();
  ASSERT_TRUE(AttendsEnMain("Coch"));
  Principal::ScoreBlanc = 12;
  Pose(0, 5);
  ASSERT_TRUE(Attends());
  Boules(kPres, kLoin);
  ASSERT_TRUE(te.RunUntil([this] { return message().Affichage == 7; }, 300));
  EXPECT_EQ(store().GetInt("niveau"), 25);
  EXPECT_TRUE(log.Contains("REUSSITE"));  // the level's achievement, up to the new level 25
  EXPECT_TRUE(log.Contains("Poste Solo"));
  EXPECT_FALSE(log.Contains("SOCIAL INTROUVABLE"));
}

TEST_F(FinTest, ALossShowsTheDefeatAtOnceAndSavesNothing) {
  store().SetInt("niveau", 4);
  store().SetInt("level", 4);
  Demarre();
  while (!Principal::Fin) {
    Mene(kCoch, kTresLoin, kPres);
    ASSERT_TRUE(Suivante());
  }
  EXPECT_EQ(Principal::ScoreNoir, 13);
  EXPECT_EQ(message().Affichage, 8);
  EXPECT_EQ(store().GetInt("niveau"), 4);
  EXPECT_EQ(store().GetString("4"), "000");
}

TEST_F(FinTest, TheThirteenthPointStopsTheScoringAnimation) {
  Demarre();
  ASSERT_TRUE(AttendsEnMain("Coch"));
  Principal::ScoreBlanc = 11;
  Pose(0, 5);
  ASSERT_TRUE(Attends());
  Boules(kPres, kLoin);
  ASSERT_TRUE(te.RunUntil([] { return Principal::Fin; }, 300));
  te.Step(120);
  EXPECT_EQ(Principal::ScoreBlanc, 13);  // the third ball never flies
  EXPECT_FALSE(Principal::Montee);
}

// Nobody waits for the computer once the match is over: its waiting points
// leave with the end panel and stay away from what follows it, and the end
// panel, once answered, stays answered.
class FinAttenteTest : public FinTest, public ::testing::WithParamInterface<bool> {};

TEST_P(FinAttenteTest, TheEndComesOnceAndTheWaitingPointsLeaveWithIt) {
  const bool victoire = GetParam();
  Demarre();
  ASSERT_TRUE(AttendsEnMain("Coch"));
  const engine::Ref<SceneObject> points = ui().UITirePointe[0];
  EXPECT_TRUE(points->activeInHierarchy());
  (victoire ? Principal::ScoreBlanc : Principal::ScoreNoir) = 11;
  Pose(0, 5);
  ASSERT_TRUE(Attends());
  victoire ? Boules(kPres, kLoin) : Boules(kLoin, kPres);
  const int fin = victoire ? 7 : 8;
  ASSERT_TRUE(te.RunUntil([&] { return message().Affichage == fin; }, 900));
  EXPECT_FALSE(points->activeInHierarchy());
  message().RetourOk();  // the stability report, or the replay question
  te.Step(3);
  const int suite = message().Affichage;
  EXPECT_NE(suite, fin);
  EXPECT_FALSE(points->activeInHierarchy());
  // The court cleared after the last flight does not bring the end back.
  te.RunSeconds(3);
  EXPECT_EQ(message().Affichage, suite);
  EXPECT_EQ(log.Count(victoire ? "Affiche Victoire" : "Affiche Defaite"), 1);
}

TEST_F(FinTest, ReplayAndQuitLeaveThroughTheFade) {
  Demarre();
  ASSERT_TRUE(AttendsEnMain("Coch"));
  eng().time().timeScale = 0;
  principal().ReLoad();
  EXPECT_TRUE(Principal::Fin);
  EXPECT_FALSE(Principal::bec);
  EXPECT_EQ(eng().time().timeScale, 1);
  EXPECT_TRUE(game::Fader::Fading);
  const auto avant = eng().activeScene().loadId;
  ASSERT_TRUE(te.RunUntil([&] { return eng().activeScene().loadId != avant; }, 60));
  EXPECT_EQ(eng().activeScene().number, game::SceneSolo::kNumero);

  ASSERT_TRUE(AttendsEnMain("euro"));  // the scene's own start: the coin toss
  principal().Quit();
  ASSERT_TRUE(te.RunUntil([this] { return eng().activeScene().number == 2; }, 60));
}

INSTANTIATE_TEST_SUITE_P(VictoireOuDefaite, FinAttenteTest, ::testing::Bool());

}  // namespace
}  // namespace game_test
