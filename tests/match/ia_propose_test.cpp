// The computer's choice on real courts: what it reads, the list it makes,
// the preliminary settings, the walk through the list and the last resort.
#include "match/ia_propose.h"

#include <gtest/gtest.h>

#include "ia_fixture.h"
#include "match/ia_principal.h"
#include "play/physique_boules.h"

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
  EXPECT_EQ(propose().SolutionsTestees, Noms{"pointe simple"});  // the rest never taken up
  EXPECT_TRUE(Principal::NoirPointe);
}

// It reads the court along the line from the jack to its guide: a ball on
// that line is seen however far in front of the jack it lies.
TEST_F(IAProposeTest, ABallInFrontOfTheJackIsSeenAtEveryDistance) {
  for (float devant : {0.5f, 1.5f, 2.8f, 3.5f}) {
    Court(2, {0, 0, 6}, {{0, 0, 6 - devant}}, {}, 2, 3);
    Tour();
    ASSERT_TRUE(IAList::Devant) << devant;
    EXPECT_EQ(IAList::Devant->name(), "bouleBlanche(Clone)");
    EXPECT_NEAR(IAList::DistanceDevant, devant - kRayon, 0.03f) << devant;
  }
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
  EXPECT_NEAR(IAList::DistanceDevant, 0.6f - kRayon, 0.02f);
  EXPECT_GT(IAList::ScoreMene, 0);
  // The straight pointing path is blocked by the wall.
  EXPECT_EQ(Liste(), (Noms{"place oppose", "pointe simple", "lob", "tir"}));
  ASSERT_TRUE(Lache());
  EXPECT_NE(propose().Solution, "pointe simple");
  EXPECT_EQ(propose().SolutionsTestees.front(), "place oppose");
}

}  // namespace
}  // namespace game_test

namespace game_test {
namespace {

using game::IAList;
using game::IAValide;

class IAPreliminairesTest : public IAFixture {
 protected:
  // The jack at `coch`, one white ball as target and front ball.
  void Prepare(Vec3 coch) {
    Court(10, coch, {{0.4f, 0, 4.6f}}, {});
    IAList::Bouchon = game::IAPrincipal::Coch = eng().Find(Principal::kCopieBouchon);
    IAList::Cible = IAList::Devant = principal().Boules.front();
  }
};

TEST_F(IAPreliminairesTest, EachCandidateGetsItsSettingsOrIsRefusedAtOnce) {
  struct Cas {
    const char* sol;
    Vec3 coch;
    bool sansCible;  // no white ball on the court
    bool accepte, tire;
    engine::Vec2 effet;
    bool surCible;  // aimed at the target ball (else at the jack)
  };
  const engine::Vec2 zero{}, droite{-0.8f, 0}, gauche{0.8f, 0};
  const Cas cases[] = {
      {"pointe simple", {0, 0, 5}, true, true, false, zero, false},
      {"pointe droite", {1.0f, 0, 5}, false, true, false, droite, false},
      {"pointe gauche", {-1.0f, 0, 5}, false, true, false, gauche, false},
      {"lob", {0, 0, 5}, true, false, false, zero, false},
      {"tir", {0, 0, 5}, false, true, true, zero, true},
      {"tir", {0, 0, 5}, true, false, false, zero, false},
      {"tir bouchon", {0, 0, 5}, true, true, true, zero, false},
      {"pousse simple", {0, 0, 5}, false, true, false, zero, true},
      {"pousse droite", {0, 0, 5}, false, true, false, droite, true},
      {"pousse gauche", {0, 0, 5}, false, true, false, gauche, true},
      {"place entre", {0, 0, 5}, true, false, false, zero, false},
      {"place oppose", {0, 0, 5}, false, true, false, zero, false},
  };
  for (const Cas& c : cases) {
    Prepare(c.coch);
    if (c.sansCible) IAList::Cible = IAList::Devant = nullptr;
    EXPECT_EQ(propose().Preliminaires(c.sol), c.accepte) << c.sol;
    if (!c.accepte) continue;
    EXPECT_EQ(IAValide::Tire, c.tire) << c.sol;
    EXPECT_EQ(IAValide::Effet, c.effet) << c.sol;
    const SceneObject& vise = c.surCible ? *IAList::Cible : *IAList::Bouchon;
    EXPECT_EQ(IAValide::Position, vise.transform().position()) << c.sol;
  }
}

TEST_F(IAPreliminairesTest, SidePointingNeedsRoomOnItsSide) {
  // The jack is put directly: its zone stops short of these places.
  Prepare({0, 0, 5});
  for (float x : {1.4f, 1.5f}) {
    IAList::Bouchon->transform().SetPosition({x, kCoch, 5});
    EXPECT_FALSE(propose().Preliminaires("pointe droite")) << x;
    EXPECT_TRUE(propose().Preliminaires("pointe gauche")) << x;
    IAList::Bouchon->transform().SetPosition({-x, kCoch, 5});
    EXPECT_FALSE(propose().Preliminaires("pointe gauche")) << x;
    EXPECT_TRUE(propose().Preliminaires("pointe droite")) << x;
  }
}

TEST_F(IAPreliminairesTest, AnOffCentreShotAimsBesideTheTargetOnTheCentreSide) {
  Prepare({0, 0, 5});
  ASSERT_TRUE(propose().Preliminaires("tir pousse"));
  EXPECT_TRUE(IAValide::Tire);
  const Vec3 t = IAList::Cible->transform().position();
  EXPECT_NEAR(Vec3::Distance(IAValide::Position, t), 0.086f, 1e-4f);
  EXPECT_LT(IAValide::Position.x, t.x);  // a target right of centre is struck on its left
}

// When every candidate is refused: the rule by style, level and distance.
TEST_F(IAPreliminairesTest, TheLastResortByStyle) {
  struct Cas {
    int level;
    float distance;  // of the player's best ball from the jack; 0 for none
    const char* nom;
    bool tire;
  };
  const Cas cases[] = {
      {3, 0, "pointe simple", false},     {6, 0.2f, "pointe simple", false},
      {7, 0.2f, "pousse simple", false},  {8, 0.3f, "tir", true},
      {7, 0.3f, "pointe simple", false},  {13, 0.3f, "tir", true},
      {25, 0.2f, "pousse simple", false}, {25, 0.3f, "pointe simple", false},
  };
  for (const Cas& c : cases) {
    const Vec3 coch{0, 0, 5};
    if (c.distance > 0)
      Court(c.level, coch, {{0, 0, 5 + c.distance}}, {});
    else
      Court(c.level, coch, {}, {});
    SceneObject& coche = *eng().Find(Principal::kCopieBouchon);
    game::IAPrincipal& ia = principalIA();
    ia.Type = Principal::choixJ2 = game::IAPrincipal::TypeDuNiveau(c.level);
    game::IAPrincipal::PrecisionIA = game::IAPrincipal::CalculPrecision(c.level);
    game::IAPrincipal::DebugIA = true;
    game::IAPrincipal::Coch = &coche;
    IAList::Bouchon = nullptr;  // found again by name
    IAList::Cible = c.distance > 0 ? principal().Boules.front() : nullptr;
    ia.Guide->transform().SetPosition({0, game::IAPrincipal::kHauteurGuide, Principal::DropPoint.z});
    ia.oneShot = true;
    log.Clear();
    propose().Solution = "lob";
    propose().DernierChoix();
    const std::string tag = std::to_string(c.level) + " at " + std::to_string(c.distance);
    EXPECT_TRUE(log.Contains(std::string("Dernier choix => ") + c.nom)) << tag;
    EXPECT_EQ(log.Contains("Sinon PointeSimple..."), c.distance == 0) << tag;
    EXPECT_EQ(Principal::NoirPointe, !c.tire) << tag;
    EXPECT_EQ(propose().Solution, "lob") << tag;  // left as the list's last
    const Vec3 vise = eng().Find("Viseur")->transform().position();
    const Vec3 j = coche.transform().position();
    // Pointed one arrow-roll short of the jack, pushed from 0.3 short of
    // the ball, or shot at the ball.
    const std::string nom = c.nom;
    const float attendu = nom == "pointe simple"
                              ? j.z - Principal::longFlecheJ2 * game::PhysiqueBoules::kMetresParFleche
                              : 5 + c.distance - (nom == "pousse simple" ? 0.3f : 0);
    EXPECT_NEAR(vise.z, attendu, 0.02f) << tag;
  }
}

}  // namespace
}  // namespace game_test
