// The computer's choice on real courts: what it reads, the list it makes,
// the preliminary settings, the walk through the list and the last resort.
#include "match/ia_propose.h"

#include <gtest/gtest.h>

#include "ia_fixture.h"

namespace game_test {
namespace {

using game::IAList;
using game::IAValide;
using Noms = std::vector<std::string>;

class IAProposeTest : public IAFixture {};

TEST_F(IAProposeTest, NoBallYetPointsAtTheJack) {
  Court(2, {0.2f, 0, 5.5f}, {}, {});
  Tour();
  EXPECT_FALSE(IAList::Cible);
  EXPECT_FALSE(IAList::Devant);
  EXPECT_EQ(IAList::ScoreMene, 0);
  const Noms l = Liste();
  ASSERT_EQ(l.size(), 3u);
  EXPECT_EQ(l[0], "pointe simple");
  ASSERT_TRUE(Lache());
  EXPECT_EQ(propose().Solution, "pointe simple");
  EXPECT_TRUE(Principal::NoirPointe);
}

TEST_F(IAProposeTest, HoldingThePointItPlacesAnotherBall) {
  Court(8, {0, 0, 5.5f}, {{0.6f, 0, 4.6f}}, {{0.3f, 0, 5.9f}}, 2, 2);
  Tour();
  EXPECT_LT(IAList::ScoreMene, 0);
  ASSERT_TRUE(IAList::Cible);
  const Noms l = Liste();
  ASSERT_GE(l.size(), 2u);
  EXPECT_EQ((Noms{l[0], l[1]}), (Noms{"place entre", "pointe simple"}));
  ASSERT_TRUE(Lache());
  EXPECT_EQ(propose().Solution, "place entre");
}

TEST_F(IAProposeTest, ThePlayerCloseToTheJackIsShotAt) {
  // Level 3, the shooting style: the white ball 0.1 beyond the jack, a black
  // ball beside, the computer with more balls left.
  Court(3, {0, 0, 5.5f}, {{0, 0, 5.6f}}, {{0.7f, 0, 5.9f}}, 1, 2);
  Tour();
  EXPECT_GT(IAList::ScoreMene, 0);
  EXPECT_EQ(IAList::Cible->name(), "bouleBlanche(Clone)");
  const Noms l = Liste();
  EXPECT_EQ(l[0], "place entre");  // up to level 4 it places between
  EXPECT_NE(std::find(l.begin(), l.end(), "tir"), l.end());
  ASSERT_TRUE(Lache());
}

TEST_F(IAProposeTest, AJackBehindAWallOfBallsIsLobbedOrShot) {
  // Level 2: a white ball straight in front of the jack, black ones beside it.
  Court(2, {0, 0, 6}, {{0, 0, 5.4f}}, {{-0.08f, 0, 5.4f}, {0.08f, 0, 5.4f}}, 2, 1);
  Tour();
  ASSERT_TRUE(IAList::Devant);
  EXPECT_EQ(IAList::Devant->name(), "bouleBlanche(Clone)");
  EXPECT_NEAR(IAList::DistanceDevant, 0.6f - kBoule, 0.02f);
  EXPECT_GT(IAList::ScoreMene, 0);
  // The straight pointing path is blocked by the wall.
  EXPECT_EQ(Liste(), (Noms{"place oppose", "pointe simple", "lob", "tir"}));
  ASSERT_TRUE(Lache());
  EXPECT_NE(propose().Solution, "pointe simple");
  EXPECT_EQ(propose().SolutionsTestees.front(), "place oppose");
}

}  // namespace
}  // namespace game_test
