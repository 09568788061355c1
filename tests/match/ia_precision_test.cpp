// The computer points better as the level rises: on an empty court, seeded,
// many pointed balls per level, the mean resting distance to the jack.
#include <gtest/gtest.h>

#include <cstdio>

#include "engine/core/random.h"
#include "match/ia_propose.h"
#include "solo_fixture.h"

namespace game_test {
namespace {

class IAPrecisionTest : public SoloFixture {
 protected:
  static constexpr int kLancers = 60;

  // The mean distance between the computer's ball at rest and the jack, the
  // jack put at a new seeded spot before each ball.
  float Moyenne(int level) {
    store().SetInt("level", level);
    store().SetInt("niveau", level);
    Demarre(true);
    Joue("Coch", 0, 5.5f);
    EXPECT_TRUE(Attends());
    SceneObject* coch = eng().Find(Principal::kCopieBouchon);
    float somme = 0;
    int n = 0;
    for (int i = 0; i < kLancers && coch; ++i) {
      Prochaine("n");
      const Vec3 place{engine::Random::Range(-0.6f, 0.6f), kCoch, engine::Random::Range(4.5f, 6.5f)};
      coch->transform().SetPosition(place);
      coch->GetComponent<engine::Rigidbody>()->SetVelocity({});
      if (!AttendsEnMain("oir")) break;
      SceneObject& boule = *Principal::bec;
      if (!Attends(900)) break;
      EXPECT_EQ(eng().FindComponent<game::IAPropose>()->Solution, "pointe simple");
      if (!boule.alive()) continue;  // left the court
      somme += Vec3::Distance(boule.transform().position(), coch->transform().position());
      ++n;
    }
    EXPECT_EQ(n, kLancers) << "level " << level;
    return n ? somme / n : 0;
  }
};

TEST_F(IAPrecisionTest, TheMeanDistanceToTheJackFallsAsTheLevelRises) {
  const float m1 = Moyenne(1), m10 = Moyenne(10), m25 = Moyenne(25);
  std::printf("mean resting distance to the jack over %d pointed balls: level 1 %.3f, level 10 %.3f, level 25 %.3f\n",
              kLancers, m1, m10, m25);
  EXPECT_GT(m1, m10);
  EXPECT_GT(m10, m25);
}

}  // namespace
}  // namespace game_test
