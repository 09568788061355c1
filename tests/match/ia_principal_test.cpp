// The computer's style by level, and whole matches against it.
#include "match/ia_principal.h"

#include <gtest/gtest.h>

#include "solo_fixture.h"

namespace game_test {
namespace {

using game::IAPrincipal;

TEST(IAPrincipal, StyleAndPrecisionFollowTheLevel) {
  struct Cas {
    int level, type;
    float precision;
  };
  const Cas cases[] = {{1, 0, 0.033f}, {5, 4, 0.165f}, {10, 4, 0.33f}, {24, 3, 0.792f},
                       {25, 4, 0.825f}, {30, 4, 0.99f}, {31, 4, 1.0f},  {0, 4, 0.0f}};
  for (const Cas& c : cases) {
    EXPECT_EQ(IAPrincipal::TypeDuNiveau(c.level), c.type) << c.level;
    EXPECT_NEAR(IAPrincipal::CalculPrecision(c.level), c.precision, 1e-5f) << c.level;
  }
}

class MatchIATest : public SoloFixture {};

// The player's balls go where the test says; the computer throws its own
// jacks and balls with the real throw, its errors included.
TEST_F(MatchIATest, AMatchAgainstTheComputerEnds) {
  store().SetInt("level", 7);
  store().SetInt("niveau", 7);
  Demarre(true);
  int lancers = 0;
  const float places[] = {-0.3f, 0.3f, 0.0f};
  while (!Principal::Fin && lancers < 300) {
    ASSERT_TRUE(te.RunUntil([] { return Principal::Fin || (Principal::bec && !Principal::Lancer); }, 3000));
    if (Principal::Fin) break;
    te.Step(2);
    if (!Principal::bec || Principal::Lancer) continue;
    SceneObject& o = *Principal::bec;
    const bool joueur = o.tag() == "blanche" || (o.name().find("Coch") != std::string::npos && Principal::Commence);
    if (!joueur) continue;  // the computer's turn: it throws by itself
    if (o.name().find("Coch") != std::string::npos) {
      Pose(0, 5);
    } else {
      SceneObject* coch = eng().Find(Principal::kCopieBouchon);
      const Vec3 c = coch ? coch->transform().position() : Vec3{0, 0, 5};
      Pose(c.x + places[lancers % 3], c.z - 0.4f);
    }
    ++lancers;
  }
  ASSERT_TRUE(Principal::Fin);
  EXPECT_TRUE(Principal::ScoreBlanc == 13 || Principal::ScoreNoir == 13);
  ASSERT_TRUE(te.RunUntil([this] { return message().Affichage == 7 || message().Affichage == 8; }, 120));
}

}  // namespace
}  // namespace game_test
