// The multiplayer computer's turns: its jack, its release and spin, the
// answer to every candidate, a finished match and a ball set from outside.
#include "multiplayer_play/m_ia_principal.h"

#include <gtest/gtest.h>

#include "ia_multi_fixture.h"
#include "multiplayer/boules_manager.h"

namespace game_test {
namespace {

class MIAPrincipalTest : public IAMultiFixture {
 protected:
  bool EnMouvement(const SceneObject& o) { return Corps(o).velocity().SqrLength() > 1e-4f; }
};

TEST_F(MIAPrincipalTest, PrecisionFollowsTheLevel) {
  EXPECT_FLOAT_EQ(MIAPrincipal::CalculPrecision(6), 0.198f);
  EXPECT_FLOAT_EQ(MIAPrincipal::CalculPrecision(7), 0.231f);
  EXPECT_EQ(MIAPrincipal::CalculPrecision(-3), 0);
  EXPECT_EQ(MIAPrincipal::CalculPrecision(40), 1);
}

TEST_F(MIAPrincipalTest, TheComputersJackLeavesOneAndAHalfSecondsAfterTheDropAndLandsInItsBox) {
  Assoit({game::kOwnerOrdinateur, game::kOwnerMemeEcran}, 0);
  Charge();
  Commence(false);  // no device player: the toss goes to white
  const double drop = eng().time().time;
  SceneObject& jack = *bm().Coch;
  ASSERT_TRUE(te.RunUntil([&] { return EnMouvement(jack); }, 120));
  EXPECT_NEAR(eng().time().time - drop, 1.5, 0.11) << "three waits of half a second, each to its frame";
  EXPECT_TRUE(log.Contains("LanceCoch() "));
  const Vec3 marque = principalIA().viseur->transform().position();
  EXPECT_LE(std::abs(marque.x), 0.9f);
  EXPECT_GE(marque.z, 5.0f);
  EXPECT_LE(marque.z, 6.5f);
  ASSERT_TRUE(Repos(&jack));
  EXPECT_TRUE(BoulesManager::BouchonAccepte(jack.transform().position()));
  EXPECT_NE(MultiManager::Bec.get(), &jack) << "the first ball is in hand";
}

TEST_F(MIAPrincipalTest, EveryCandidateIsAnsweredOnceThreePhysicsStepsLater) {
  Ouvre(10, 1);
  Court({{0.3f, 0, 5.5f}}, {});
  principalIA().Debog = MIAPrincipal::DebugIA = true;
  principalIA().oneShot = false;  // no throw follows
  const std::string noms[] = {"pointe simple", "pointe droite", "pointe gauche", "lob",
                              "tir",           "tir pousse",    "tir bouchon",   "pousse simple",
                              "pousse droite", "pousse gauche", "place entre",   "place oppose",
                              "lancer",        ""};
  for (const std::string& sol : noms) {
    propose().Preliminaires(sol);
    propose().Solution = sol;
    // Nothing left to propose afterwards.
    propose().SolutionsTestees.assign(MIAPropose::Solutions.size() + 1, "x");
    log.Clear();
    const double debut = eng().time().time;
    valide().Valide(sol);
    ASSERT_TRUE(te.RunUntil([&] { return log.Contains("Valide " + sol) || log.Contains("Refusé " + sol); }, 10))
        << sol;
    EXPECT_NEAR(eng().time().time - debut, 3 * eng().time().fixedDeltaTime, 0.021) << sol;
    te.Step(5);
    EXPECT_EQ(log.Count("Valide ") + log.Count("Refusé "), 1) << sol;
  }
  MIAPrincipal::DebugIA = false;
}

TEST_F(MIAPrincipalTest, AFinishedMatchThrowsNothing) {
  Ouvre(10, 1);
  ASSERT_TRUE(Joue(0, 4.5f));
  ASSERT_EQ(MultiManager::Jec, Ordinateur());
  // The match is over as the computer's turn begins.
  MultiManager::Fin = true;
  SceneObject& noire = *MultiManager::Bec;
  te.Step(150);
  EXPECT_TRUE(log.Contains("Cible")) << "the proposals ran";
  EXPECT_FALSE(EnMouvement(noire));
  EXPECT_FALSE(MultiManager::Mouvement);
  MultiManager::Fin = false;
}

// The computer's release is on its way when its turn times out and the
// master drops the next ball: the release is not made with that ball,
// whoever holds it; the computer's own next turn throws its ball once.
TEST_F(MIAPrincipalTest, AReleaseOnItsWayWhenTheTurnTimesOutThrowsNoOtherBall) {
  for (const bool ordinateurEncore : {false, true}) {
    SCOPED_TRACE(ordinateurEncore ? "the computer throws next" : "the person throws next");
    Ouvre(10, 1);
    ASSERT_TRUE(Joue(0, 4.5f));
    ASSERT_EQ(MultiManager::Jec, Ordinateur());
    principalIA().oneShot = true;
    principalIA().Solution(false, {0, 0, 5}, {});
    // A black ball ahead gives the point to black: white throws next.
    if (!ordinateurEncore) bm().Classement.insert(bm().Classement.begin(), &Pose(8, 0.1f, 5.4f));
    log.Clear();
    controleur().Next(false);  // what the master's time-out does
    ASSERT_EQ(MultiManager::Jec == Ordinateur(), ordinateurEncore);
    SceneObject& suivante = *MultiManager::Bec;
    if (!ordinateurEncore) {
      te.Step(90);
      EXPECT_EQ(MultiManager::Bec.get(), &suivante);
      EXPECT_FALSE(EnMouvement(suivante)) << "the person's ball stays in hand";
      EXPECT_FALSE(MultiManager::Mouvement);
      continue;
    }
    ASSERT_TRUE(AttendsDrop(&suivante, 900));
    EXPECT_EQ(log.Count("Stop time"), 1) << "one release of the computer's next ball";
  }
}

TEST_F(MIAPrincipalTest, ASpunBallThatStopsShortGivesNoSpinToTheNextBall) {
  Ouvre(10, 1);
  SceneObject& premiere = *MultiManager::Bec;
  ASSERT_TRUE(Joue(0, 4.5f));
  // The computer's ball in hand, spun; it stops before z 0.
  SceneObject& spin = *MultiManager::Bec;
  MultiManager::Jec = Ordinateur();
  principalIA().oneShot = true;
  principalIA().Solution(false, {0, 0, 5}, {0.8f, 0});
  controleur().iap = nullptr;  // the computer's next turn is left undone
  ASSERT_TRUE(te.RunUntil([&] { return MultiManager::Mouvement; }, 60));
  Corps(spin).SetVelocity({});
  spin.transform().SetPosition({0.2f, kSolBoule, -0.5f});
  ASSERT_TRUE(te.RunUntil([&] { return MultiManager::Bec && MultiManager::Bec.get() != &spin &&
                                       MultiManager::Bec.get() != &premiere && !MultiManager::Mouvement; }, 600));
  // The next ball in hand passes z 0 and keeps no spin.
  SceneObject& suivante = *MultiManager::Bec;
  suivante.transform().SetPosition({0, 1, 0.5f});
  te.Step(5);
  EXPECT_EQ(suivante.GetComponent<game::MBoules>()->swoosh.SqrLength(), 0);
  EXPECT_EQ(spin.GetComponent<game::MBoules>()->swoosh.SqrLength(), 0);
}

TEST_F(MIAPrincipalTest, ABallSetFromOutsideThePoolPlaysWithAClampedStyleAndStillThrows) {
  Ouvre(10, 7);
  ASSERT_TRUE(Joue(0, 4.5f));
  ASSERT_EQ(MultiManager::Jec, Ordinateur());
  EXPECT_TRUE(log.Contains("Type IA 7 hors limites: 4"));
  EXPECT_EQ(principalIA().Type, 4);
  ASSERT_TRUE(te.RunUntil([] { return MultiManager::Mouvement; }, 300)) << "the computer throws";
}

}  // namespace
}  // namespace game_test
