// The multiplayer computer's pointed balls on an empty court, seeded, many
// per level: the mean resting distance to the jack's spot at low, middle
// and high levels. Its point's error changes by a few centimetres over the
// levels; the reticle's drift, which follows this device's player's level,
// is most of the spread.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "engine/core/random.h"
#include "ia_multi_fixture.h"

namespace game_test {
namespace {

class MIAPrecisionTest : public IAMultiFixture {
 protected:
  static constexpr int kLancers = 30;
  static constexpr double kPas = 0.1;

  // The mean distance between the computer's ball at rest and the jack's
  // spot, the jack put at a new seeded spot before each ball.
  float Moyenne(int niveau, int jeu) {
    engine::Random::Seed(static_cast<std::uint64_t>(niveau));
    Ouvre(niveau, jeu);
    controleur().iap = nullptr;  // the test calls on the computer
    float somme = 0;
    int n = 0;
    for (int i = 0; i < kLancers; ++i) {
      bm().RangeTout();
      const Vec3 coch{engine::Random::Range(-0.6f, 0.6f), 0, engine::Random::Range(4.5f, 6.5f)};
      PoseCoch(&coch);
      bm().Classement.clear();
      MultiManager::Jec = Ordinateur();
      MultiManager::ListeJeu[0]->ResteBoules = 5;  // the mène goes on
      Ordinateur()->ResteBoules = 0;
      bm().Dropper(1, false);
      SceneObject& boule = *MultiManager::Bec;
      te.Step(1, kPas);
      principalIA().Dropped();
      if (!te.RunUntil([] { return MultiManager::Mouvement; }, 100, kPas)) break;
      if (!te.RunUntil([] { return !MultiManager::Mouvement; }, 300, kPas)) break;
      EXPECT_EQ(propose().Solution, "pointe simple");
      const Vec3 p = boule.transform().position();
      if (p.z < MIAValide::kZEnJeu || p.y < 0) continue;  // left the court
      // From the jack's spot: a ball that strikes the jack may drive it off.
      somme += std::hypot(p.x - coch.x, p.z - coch.z);
      ++n;
    }
    EXPECT_GE(n, kLancers / 3) << "level " << niveau;
    return n ? somme / static_cast<float>(n) : 0;
  }
};

TEST_F(MIAPrecisionTest, PointedBallsRestAroundTheJackAtEveryLevel) {
  const float m1 = Moyenne(1, 1), m10 = Moyenne(10, 1), m25 = Moyenne(25, 1);
  std::printf("mean resting distance to the jack over %d pointed balls, ball set 1: level 1 %.3f, level 10 %.3f, "
              "level 25 %.3f\n",
              kLancers, m1, m10, m25);
  // Aimed short by the arrow and its roll; short by the leads by style they
  // rested 0.83 to 1.04 m off.
  for (const float m : {m1, m10, m25}) {
    EXPECT_GT(m, 0.0f);
    EXPECT_LT(m, 0.35f);
  }
}

}  // namespace
}  // namespace game_test
