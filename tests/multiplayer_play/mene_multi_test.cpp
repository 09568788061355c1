// A whole mène of each format through the match's own components: the jack
// thrown toward the reticle, then every ball pointed toward a mark around
// it until none is left; each throw goes to the side that does not hold the
// point (or to the only side with balls), by one of its players who still
// has balls, with his next ball.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "jeu_multi_fixture.h"
#include "play/physique_boules.h"
#include "play/regles_mene.h"

namespace game_test {
namespace {

class MeneMulti : public JeuMultiFixture {
 protected:
  static constexpr float kSol = game::BuildScene::kHautSol;

  // The side holding the point among the balls on the court: 1 white, 2
  // black, 0 none.
  int Tient() {
    const Vec3 coch = bm().Coch->transform().position();
    int tient = 0;
    float meilleure = 1e9f;
    for (std::size_t i = 1; i < bm().Collection.size(); ++i) {
      const Vec3 p = bm().Collection[i]->transform().position();
      if (!(p.z > game::ReglesMene::kMulti.zClasse)) continue;
      const float d = Vec3::Distance(p, coch);
      if (d < meilleure) {
        meilleure = d;
        tient = i <= 6 ? 1 : 2;
      }
    }
    return tient;
  }
};

TEST_F(MeneMulti, EveryFormatPlaysFromTheJackToTheLastBall) {
  struct Cas {
    int mode;
    std::vector<int> owners;
    int boules;  // each
  };
  const Cas cases[] = {{0, {1, -1}, 3}, {1, {1, -1}, 6}, {2, {1, -1, -1, -1}, 3}, {3, {1, -1, -1, -1, -1, -1}, 2}};
  for (const Cas& c : cases) {
    Assoit(c.owners, c.mode);
    Charge();
    Commence();
    const auto lanceurCoch = MultiManager::Jec;
    LacheCoch({0, kSol, 6});
    ASSERT_TRUE(te.RunUntil([&] { return MultiManager::Bec != bm().Coch && !MultiManager::Mouvement; }, 900))
        << c.mode << ": the jack is accepted";
    Cercle(0.3f, true);
    int restent[3] = {0, 0, 0};
    for (const auto& j : MultiManager::ListeJeu) restent[j->equ] += c.boules;
    std::set<const SceneObject*> lancees;
    int cote = lanceurCoch->equ;  // the jack's side throws first
    log.Clear();
    for (int k = 0; MultiManager::Bec; ++k) {
      const auto jec = MultiManager::Jec;
      SceneObject& bec = *MultiManager::Bec;
      if (k > 0) {
        const int tient = Tient();
        cote = tient == 0 ? cote : 3 - tient;
        if (restent[cote] == 0) cote = 3 - cote;
      }
      EXPECT_EQ(jec->equ, cote) << c.mode << " throw " << k;
      ASSERT_EQ(jec->Boules[static_cast<std::size_t>(jec->ResteBoules)].get(), &bec) << c.mode << " throw " << k;
      EXPECT_TRUE(lancees.insert(&bec).second) << c.mode << " throw " << k << ": a ball thrown twice";
      restent[jec->equ] -= 1;
      const Vec3 coch = bm().Coch->transform().position();
      const float angle = 1.3f * static_cast<float>(k);
      const Vec3 cible{coch.x + 0.35f * std::sin(angle), kSol, coch.z - 0.3f - 0.35f * std::cos(angle)};
      const Vec3 depart = bec.transform().position();
      Vec3 vers{cible.x - depart.x, 0, cible.z - depart.z};
      vers = vers / vers.Length();
      Vis(cible - vers * (game::PhysiqueBoules::kMetresParFleche * jec->fleche));
      Lache(false);
      const auto fini = [&] { return log.Contains("Plus de boules ?? FIN !"); };
      ASSERT_TRUE(te.RunUntil([&] { return (MultiManager::Bec != &bec && !MultiManager::Mouvement) || fini(); }, 900))
          << c.mode << " throw " << k;
      if (fini()) break;
      ASSERT_LT(k, 12) << c.mode;
    }
    EXPECT_EQ(static_cast<int>(lancees.size()), c.boules * static_cast<int>(c.owners.size())) << c.mode;
    EXPECT_TRUE(log.Contains("Plus de boules ?? FIN !")) << c.mode;
  }
}

}  // namespace
}  // namespace game_test
