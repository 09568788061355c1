// The match scene's messenger as the scene binds it: the state its checks
// read, and the observed pool.
#include "multiplayer/liens_messagerie.h"

#include <gtest/gtest.h>

#include <set>

#include "multiplayer/transform_boules.h"
#include "multiplayer_play/jeu_multi_fixture.h"
#include "room/messagerie.h"

namespace game_test {
namespace {

using game::Messagerie;
using game::TransformBoules;

class LiensMessagerie : public JeuMultiFixture {
 protected:
  Messagerie::EtatJeu Etat() { return controleur().mes->jeu.Etat(); }
};

TEST_F(LiensMessagerie, ThePoolAndTheCoinAreObservedUnderTheirPoolIndex) {
  Assoit({1, -2}, 0);
  Charge();
  ASSERT_TRUE(controleur().mes);
  EXPECT_FALSE(controleur().mes->inLobby);
  std::set<int> vues;
  for (std::size_t i = 0; i < bm().Collection.size(); ++i) {
    const auto* t = bm().Collection[i]->GetComponent<TransformBoules>();
    ASSERT_TRUE(t) << i;
    EXPECT_EQ(t->vue, 100 + static_cast<int>(i));
    vues.insert(t->vue);
  }
  ASSERT_TRUE(bm().Euro->GetComponent<TransformBoules>());
  vues.insert(bm().Euro->GetComponent<TransformBoules>()->vue);
  EXPECT_EQ(vues.size(), 14u);
}

TEST_F(LiensMessagerie, AThrowIsAllowedOnlyWithTheThrowersObjectInHandAndNothingMoving) {
  Mene({1, -2}, 0, 0, 6);
  Messagerie::EtatJeu e = Etat();
  EXPECT_EQ(e.joueurs, 2);
  EXPECT_EQ(e.ownerLanceur, MultiManager::Jec->owner);
  EXPECT_EQ(e.indexBec, IndexBec());
  EXPECT_TRUE(e.becPret);
  // The strongest throw there is, a shot to the far end, stays within the bound.
  Cercle(0.3f, true);
  Vis({0, 0, 9.8f});
  const Vec3 impulsion = Lache(true);
  e = Etat();
  EXPECT_FALSE(e.becPret);  // on its way
  EXPECT_GT(e.impulsionMax, impulsion.Length());
  EXPECT_LT(e.impulsionMax, 3 * impulsion.Length());
  // Another player's ball at the drop point is not the thrower's.
  ASSERT_TRUE(Repos(nullptr));
  MultiManager::Bec = MultiManager::Jec->equ == 1 ? bm().Noires[5] : bm().Blanches[5];
  MultiManager::Bec->transform().SetPosition(bm().DropPoint);
  EXPECT_FALSE(Etat().becPret);
}

}  // namespace
}  // namespace game_test
