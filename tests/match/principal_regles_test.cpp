// The rules after each throw, played on the court with scripted throws.
#include <gtest/gtest.h>

#include "engine/physics/rigidbody.h"
#include "match/bouchon.h"
#include "solo_fixture.h"

namespace game_test {
namespace {

using game::Progression;

class ReglesTest : public SoloFixture {};

TEST_F(ReglesTest, TheSideWithoutThePointThrowsAndTheBestRunScores) {
  Demarre();
  Joue("Coch", 0, 5);
  ASSERT_TRUE(Attends());
  // The side that threw the jack throws first.
  ASSERT_TRUE(AttendsEnMain("oule"));
  EXPECT_EQ(Principal::bec->tag(), "blanche");
  Pose(0.3f, 5);
  ASSERT_TRUE(Attends());
  EXPECT_EQ(principal().ScoreMene, 1);
  EXPECT_EQ(Texte(ui().UIScoreMene[1]), "+1");
  EXPECT_EQ(principal().NextDrop, "n");  // white holds the point

  Joue("oir", 0.1f, 5);
  ASSERT_TRUE(Attends());
  EXPECT_EQ(principal().ScoreMene, -1);
  EXPECT_EQ(principal().NextDrop, "b");
  ASSERT_EQ(principal().Classement.size(), 2u);
  EXPECT_EQ(principal().Classement[0]->tag(), "noire");
  EXPECT_FALSE(Principal::Mouvement);

  // Black keeps the point: white throws until it has none left.
  Joue("anc", 0.5f, 5);
  ASSERT_TRUE(Attends());
  Joue("anc", 0.6f, 5);
  ASSERT_TRUE(Attends());
  EXPECT_EQ(principal().NextDrop, "n");  // row 6: white has none left
  Joue("oir", -0.08f, 5);
  ASSERT_TRUE(Attends());
  EXPECT_EQ(principal().ScoreMene, -2);
  Joue("oir", 0, 5.4f);
  ASSERT_TRUE(Attends());
  // The last ball ends the mène; after 1 s the two black points count.
  EXPECT_TRUE(Principal::AnimFin);
  EXPECT_TRUE(log.Contains("Finmene"));
  EXPECT_EQ(principal().NextDrop, "");
  ASSERT_TRUE(te.RunUntil([] { return Principal::ScoreNoir == 2; }, 120));
  ASSERT_TRUE(AttendsEnMain("Coch"));
  EXPECT_EQ(Principal::ScoreBlanc, 0);
  EXPECT_EQ(Principal::ScoreNoir, 2);
  // Black scored, so black throws the next jack.
  EXPECT_FALSE(Principal::Commence);
  EXPECT_EQ(Principal::ResteBlanc, 3);
  EXPECT_EQ(log.Count("Finmene"), 1);
}

TEST_F(ReglesTest, ABallThatLeavesPlayGivesItsSideAnotherBall) {
  Demarre();
  Joue("Coch", 0, 5);
  ASSERT_TRUE(Attends());
  SceneObject& boule = Joue("anc", 0, 9);
  boule.transform().SetPosition({0, -2, 9});  // under the court
  ASSERT_TRUE(Attends());
  EXPECT_TRUE(principal().Boules.empty());
  EXPECT_EQ(principal().NextDrop, "b");  // row 4
  EXPECT_EQ(Principal::ResteBlanc, 2);
}

TEST_F(ReglesTest, AJackOutsideItsZoneIsRefusedTwiceThenPlaced) {
  Demarre();
  for (int essai = 1; essai <= 2; ++essai) {
    Joue("Coch", 0, 7.2f);
    ASSERT_TRUE(te.RunUntil([] { return Principal::TOS; }, 30)) << essai;
    EXPECT_EQ(Principal::TentativesBouchon, essai);
    EXPECT_EQ(message().Affichage, 5);
    te.Step(30);
    EXPECT_FALSE(Principal::bec);  // held until the player says OK
    EXPECT_FALSE(eng().Find(Principal::kCopieBouchon));
    EXPECT_TRUE(eng().FindAllWithTag("bordure").empty());
    message().RetourOk();
    EXPECT_FALSE(Principal::TOS);
  }
  SceneObject& coch = Joue("Coch", 0, 7.2f);
  te.Step(3);
  EXPECT_EQ(coch.transform().position().z, 5.72f);
  EXPECT_EQ(Principal::TentativesBouchon, 0);
  ASSERT_TRUE(Attends());
  EXPECT_TRUE(eng().Find(Principal::kCopieBouchon));
  EXPECT_EQ(Principal::TentativesBouchon, 1);
  EXPECT_EQ(principal().NextDrop, "b");
}

TEST_F(ReglesTest, AJackAtRestBehindTheLineLeavesPlayAndTheMatchGoesOn) {
  Demarre();
  SceneObject& coch = Joue("Coch", 0, -1.9f);
  const engine::Ref<SceneObject> premier(&coch);
  ASSERT_TRUE(te.RunUntil([&] { return !premier && Principal::bec; }, 300));
  EXPECT_EQ(Principal::bec->name(), "Coch(Clone)");
  EXPECT_TRUE(Principal::Commence);  // the same side throws again
}

TEST_F(ReglesTest, JackOutWithNoBallsLeftEndsTheMeneOnceAndDropsOneJack) {
  Demarre();
  Mene({0, 0, 5}, {{0.2f, 0, 5}, {0.5f, 0, 5}, {0.6f, 0, 5}}, {{0.1f, 0, 5}, {0.3f, 0, 5}});
  // The last ball is still settling when the jack leaves play.
  Joue("oir", 0.7f, 5);
  eng().Find(Principal::kCopieBouchon)->transform().SetPosition({0, -2, 5});
  te.Step(2);
  EXPECT_EQ(log.Count("Finmene"), 1);
  ASSERT_TRUE(AttendsEnMain("Coch"));
  te.Step(60);
  EXPECT_EQ(log.Count("Finmene"), 1);
  EXPECT_EQ(log.Count("----debutMene-----"), 2);
  EXPECT_EQ(eng().FindComponents<game::Bouchon>().size(), 1u);
  EXPECT_EQ(Principal::ScoreBlanc + Principal::ScoreNoir, 0);  // a void mène
}

TEST_F(ReglesTest, JackOutWithBallsOnBothSidesClearsTheCourtBeforeAnyRanking) {
  Demarre();
  Joue("Coch", 0, 5);
  ASSERT_TRUE(Attends());
  Joue("anc", 0.2f, 5);
  ASSERT_TRUE(Attends());
  SceneObject& boule = Joue("oir", 0.3f, 5);
  boule.GetComponent<engine::Rigidbody>()->SetVelocity({0, 0, 0.5f});  // still rolling
  eng().Find(Principal::kCopieBouchon)->transform().SetPosition({0, -2, 5});
  te.Step(2);
  // The court is cleared at once and the throw's rest check is dropped.
  EXPECT_TRUE(eng().FindAllWithTag("blanche").empty());
  EXPECT_TRUE(eng().FindAllWithTag("noire").empty());
  EXPECT_TRUE(Principal::Mouvement);
  ASSERT_TRUE(AttendsEnMain("Coch"));
  SceneObject* coch = Principal::bec.get();
  te.Step(60);
  EXPECT_EQ(Principal::bec.get(), coch);
  EXPECT_TRUE(Principal::Mouvement);  // nothing was ranked
  EXPECT_EQ(Principal::ResteBlanc, 3);
  EXPECT_EQ(Principal::ResteNoir, 3);
  EXPECT_TRUE(Principal::Commence);
  EXPECT_FALSE(log.Contains("Finmene"));
}

TEST_F(ReglesTest, JackOutWithOnlyOneSideHoldingBallsAwardsThem) {
  Demarre();
  ASSERT_TRUE(AttendsEnMain("Coch"));
  Principal::Commence = false;  // black's jack: black throws first
  Pose(0, 5);
  ASSERT_TRUE(Attends());
  // Black's three balls all leave play; it throws again each time.
  for (int i = 0; i < 3; ++i) {
    Joue("oir", 0, 5).transform().SetPosition({0, -2, 5});
    ASSERT_TRUE(Attends());
  }
  EXPECT_EQ(principal().NextDrop, "b");
  // White's first ball knocks the jack out: white still holds 2 balls.
  Joue("anc", 0.5f, 5);
  EXPECT_EQ(Principal::ResteBlanc, 2);
  eng().Find(Principal::kCopieBouchon)->transform().SetPosition({0, -2, 5});
  ASSERT_TRUE(te.RunUntil([] { return Principal::ScoreBlanc == 2; }, 120));
  ASSERT_TRUE(AttendsEnMain("Coch"));
  EXPECT_EQ(Principal::ScoreNoir, 0);
  EXPECT_TRUE(Principal::Commence);  // white throws the next jack
  EXPECT_EQ(Principal::ResteBlanc, 3);
  EXPECT_EQ(Principal::ResteNoir, 3);
  EXPECT_TRUE(log.Contains("Relance 3"));
  // The award does not start a mène: the counter still holds the last jack's rest.
  EXPECT_EQ(Principal::TentativesBouchon, 1);
  EXPECT_EQ(log.Count("----debutMene-----"), 1);
}

TEST_F(ReglesTest, SortieBouchonWithoutAJackChangesNothing) {
  Demarre();
  ASSERT_TRUE(AttendsEnMain("Coch"));
  principal().Bouchon = nullptr;
  principal().SortieBouchon();
  EXPECT_TRUE(log.Contains("bug bouchon"));
  EXPECT_TRUE(Principal::bec);
}

}  // namespace
}  // namespace game_test
