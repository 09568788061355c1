// The multiplayer computer points better as its level rises: on an empty
// court, seeded, many pointed balls per level, the mean resting distance to
// the jack's spot. The device's player has reached level 100, the highest
// the lobby then offers a computer; the reticle's drift follows his level,
// the same for every computer, and the throw's error follows the computer's.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "engine/core/random.h"
#include "engine/physics/physics.h"
#include "ia_multi_fixture.h"
#include "multiplayer/modeles_multi.h"
#include "profile/progression.h"

namespace game_test {
namespace {

class MIAPrecisionTest : public IAMultiFixture {
 protected:
  static constexpr int kLancers = 60;
  static constexpr int kNiveauAppareil = 100;
  static constexpr double kPas = 0.1;
  // A layer of the jack's own, which the balls pass through.
  static constexpr int kCoucheCoch = 20;

  // The mean distance between the computer's ball at rest and the jack's
  // spot, the jack put at a new seeded spot before each ball. A ball that
  // struck the jack would drive it off and end the mène, so the jack's
  // spot is only aimed at: the balls pass through it.
  float Moyenne(int niveau, int jeu) {
    engine::Random::Seed(static_cast<std::uint64_t>(niveau));
    Ouvre(niveau, jeu);
    game::Progression::Niveau = kNiveauAppareil;
    controleur().iap = nullptr;  // the test calls on the computer
    bm().Coch->SetLayer(kCoucheCoch);
    engine::Physics::IgnoreLayerCollision(eng(), kCoucheCoch, game::ModelesMulti::kCoucheBoules);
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
      somme += std::hypot(p.x - coch.x, p.z - coch.z);
      ++n;
    }
    EXPECT_EQ(n, kLancers) << "level " << niveau;
    return n ? somme / static_cast<float>(n) : 0;
  }
};

TEST_F(MIAPrecisionTest, TheMeanDistanceToTheJackFallsAsTheLevelRises) {
  const float m1 = Moyenne(1, 1), m50 = Moyenne(50, 1), m100 = Moyenne(100, 1);
  std::printf("mean resting distance to the jack over %d pointed balls, ball set 1, device level %d: level 1 %.3f, "
              "level 50 %.3f, level 100 %.3f\n",
              kLancers, kNiveauAppareil, m1, m50, m100);
  EXPECT_GT(m1, m50);
  EXPECT_GT(m50, m100);
  // Aimed short by the arrow and its roll: every level rests round the jack.
  EXPECT_LT(m1, 0.25f);
}

}  // namespace
}  // namespace game_test
