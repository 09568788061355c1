// The multiplayer ball on its court: the impulse of a release and whose
// error it takes, the ball check, the landing drag, and what a shot arms.
#include "multiplayer_play/m_boules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"
#include "jeu_multi_fixture.h"
#include "room/codes_sieges.h"
#include "support/expect_near.h"

namespace game_test {
namespace {

using testing_support::ExpectNear;

class MBoulesTest : public JeuMultiFixture {};

TEST_F(MBoulesTest, AFixedReticleThrowsTheBareImpulseAtTheDistanceToVis) {
  struct Cas {
    bool tire;
    float d;
    Vec3 impulsion;
  };
  const Cas cases[] = {
      {true, 9.7f, {0, 2.1825f, 22.31f}},
      {false, 9.7f, {0, 9.5545f, 4.268f}},
      {true, 5, {0, 2.3f, 10.325f}},
      {false, 3, {0, 2.955f, 4.335f}},
  };
  for (const Cas& c : cases) {
    Mene({1, -2}, 0);
    ASSERT_TRUE(Joue(0.3f, 4));  // a ball in play before the shot
    Cercle(0.4f, true);
    Vis(MultiManager::Bec->transform().position() + Vec3{0, 0, c.d});
    ExpectNear(Lache(c.tire), c.impulsion, 2e-3f);
    EXPECT_TRUE(MultiManager::Effet && MultiManager::Lancer && MultiManager::Mouvement) << c.d;
    EXPECT_EQ(coch().Lourd, c.tire) << "heavy while a shot flies";
    EXPECT_EQ(Detecteurs(), c.tire ? 1 : 0) << "the ball in play gets a detector only for a shot";
  }
}

TEST_F(MBoulesTest, WithoutVisTheThrowIsAtDistanceNought) {
  Mene({1, -2}, 0);
  Cercle(0.4f, true);
  MultiManager::Bec->transform().SetRotation({});
  ExpectNear(Lache(false), {0, 0, 4.365f}, 2e-3f);
  EXPECT_TRUE(log.Contains("Bug pas de vis!"));
}

TEST_F(MBoulesTest, EachThrowerTakesHisOwnErrorAtTheRelease) {
  // A person's error follows the circle at the release; a computer seat's
  // its level, never the circle; a fixed reticle none.
  struct Cas {
    const char* why;
    int owner, niv;
    bool tire;
    float cercle;
    float borne;  // the lateral error's bound
  };
  const Cas cases[] = {
      {"a person pointing", 1, 5, false, 0.3f, 0.6f * 0.3f},
      {"a person shooting, large circle", 1, 5, true, 0.3f, 3 * 0.3f},
      {"a person shooting, small circle", 1, 5, true, 0.1f, 0.1f},
      {"a computer shooting, level 10", game::kOwnerOrdinateur, 10, true, 5, 0.5f * (1 - 0.33f)},
  };
  for (const Cas& c : cases) {
    float plus = 0;
    for (int essai = 0; essai < 12; ++essai) {
      Mene({1, -2}, 0);
      MultiManager::Jec->owner = c.owner;
      MultiManager::Jec->niv = c.niv;
      Cercle(c.cercle);
      Vis(MultiManager::Bec->transform().position() + Vec3{0, 0, 6});
      engine::Random::Seed(100 + essai);
      const float x = Lache(c.tire).x;
      EXPECT_LE(std::fabs(x), c.borne + 1e-4f) << c.why;
      plus = std::max(plus, std::fabs(x));
    }
    EXPECT_GT(plus, 0.3f * c.borne) << c.why << ": the error is drawn";
  }
}

TEST_F(MBoulesTest, OnlyTheThrowersBallInHandIsThrown) {
  // Another player's ball, or a ball not in hand: nothing moves, nothing is
  // armed, the jack keeps its mode.
  struct Cas {
    const char* why;
    bool autreJoueur;
  };
  for (const Cas& c : {Cas{"the ball in hand is another player's", true}, Cas{"a ball not in hand", false}}) {
    Mene({1, -2}, 0);
    Cercle(0.4f, true);
    Vis(MultiManager::Bec->transform().position() + Vec3{0, 0, 5});
    const auto& autre = MultiManager::ListeJeu[1]->Boules[0];
    SceneObject& lancee = c.autreJoueur ? *MultiManager::Bec : *MultiManager::ListeJeu[0]->Boules[0];
    if (c.autreJoueur) MultiManager::Bec = autre;
    log.Clear();
    lancee.GetComponent<MBoules>()->Shoot(true);
    EXPECT_TRUE(log.Contains("=====> BOULE INVALIDE <======")) << c.why;
    EXPECT_EQ(Corps(lancee).velocity().SqrLength(), 0) << c.why;
    EXPECT_FALSE(coch().Lourd) << c.why;
    EXPECT_EQ(Detecteurs(), 0) << c.why;
    EXPECT_FALSE(MultiManager::Lancer || MultiManager::Mouvement) << c.why;
  }
}

TEST_F(MBoulesTest, AReleaseAfterTheMatchEndsIsIgnored) {
  Mene({1, -2}, 0);
  Vis(MultiManager::Bec->transform().position() + Vec3{0, 0, 5});
  MultiManager::Fin = true;
  log.Clear();
  EXPECT_EQ(Lache(false).SqrLength(), 0);
  EXPECT_FALSE(log.Contains("BOULE INVALIDE"));
  MultiManager::Fin = false;
}

TEST_F(MBoulesTest, TheThrownPointLandsWithItsSetsDragAndEveryOtherWithOne) {
  struct Cas {
    const char* why;
    bool tire;
  };
  for (const Cas& c : {Cas{"a point", false}, Cas{"a shot", true}}) {
    Mene({1, -2}, 0, 0, 5, {3, 1});
    Cercle(0.4f, true);
    SceneObject& bec = *MultiManager::Bec;
    Vis({0, game::BuildScene::kHautSol, 3});
    Lache(c.tire);
    ASSERT_TRUE(te.RunUntil([&] { return Corps(bec).drag() != 0; }, 200)) << c.why;
    const float attendue = c.tire ? 1 : MultiManager::ListeJeu[0]->resistance;
    EXPECT_FLOAT_EQ(Corps(bec).drag(), attendue) << c.why;
    EXPECT_TRUE(log.Contains("Collision sol ")) << c.why;
    EXPECT_FALSE(MultiManager::Effet) << c.why << ": the swipe window closes as it lands";
  }
  // A ball that is not in hand, dropped onto the court, lands with 1.
  SceneObject& autre = *MultiManager::ListeJeu[1]->Boules[0];
  autre.transform().SetPosition({0.5f, 0.6f, 2});
  Corps(autre).SetUseGravity(true);
  Corps(autre).WakeUp();
  ASSERT_TRUE(te.RunUntil([&] { return Corps(autre).drag() != 0; }, 200));
  EXPECT_FLOAT_EQ(Corps(autre).drag(), 1);
}

TEST_F(MBoulesTest, AClientsThrowIsAppliedInTheBallsOwnAxesWithNothingAdded) {
  struct Cas {
    bool tire;
  };
  for (const Cas& c : {Cas{true}, Cas{false}}) {
    Mene({1, -2}, 0);
    ASSERT_TRUE(Joue(0.3f, 4));
    SceneObject& bec = *MultiManager::Bec;
    bec.transform().SetRotation(engine::Quat::Euler(0, 90, 0));
    MultiManager::Effet = MultiManager::Lancer = false;
    log.Clear();
    EnMain().ShootClient({0.5f, 2, 6}, c.tire);
    // Turned a quarter to the right, its own forward is the court's +x.
    ExpectNear(Corps(bec).velocity() * Corps(bec).mass(), {6, 2, -0.5f}, 1e-3f);
    EXPECT_TRUE(log.Contains("Shoot client, Force: (0.5, 2, 6) tire: ")) << c.tire;
    EXPECT_FALSE(MultiManager::Effet || MultiManager::Lancer) << "left as they are";
    EXPECT_TRUE(MultiManager::Mouvement);
    EXPECT_EQ(coch().Lourd, c.tire);
    EXPECT_EQ(Detecteurs(), c.tire ? 1 : 0);
    EXPECT_EQ(EnMain().ChoixTire, c.tire) << "it lands as its kind of throw";
  }
}

// The ball in hand held still just above the ground, falling straight down.
class MBoulesCorps : public MBoulesTest {
 protected:
  SceneObject& Tenue(float hauteur) {
    SceneObject& b = *MultiManager::Bec;
    b.transform().SetPosition({0, game::BuildScene::kHautSol + game::ModelesMulti::kRayonBoule + hauteur, 3});
    Corps(b).SetUseGravity(true);
    Corps(b).WakeUp();
    te.Step(1);
    Corps(b).SetVelocity({});
    return b;
  }
};

TEST_F(MBoulesCorps, TheCarreauReboundStaysWithinTheThrowersSetsBounds) {
  // The rebound's push, (60, 80) swipe units of (20, 18) each, over one
  // physics step: a harder set stays nearer where it struck.
  constexpr float dt = 0.02f;
  for (int jeu = 0; jeu <= 4; ++jeu)
    for (bool droite : {true, false}) {
      float plusX = 0, plusZ = 0;
      // One mène per set: each draw holds the same ball still again.
      Mene({1, -2}, 0, 0, 5, {jeu, jeu});
      const float k = 1 - MultiManager::Jec->rebond;
      for (int graine = 0; graine < 20; ++graine) {
        SceneObject& b = Tenue(0.2f);
        engine::Random::Seed(graine);
        EnMain().RebondCarreau(droite);
        te.Step(1);
        const Vec3 v = Corps(b).velocity();
        const float x = droite ? v.x : -v.x;
        EXPECT_GE(x, -1e-4f) << jeu << " " << droite;
        EXPECT_LE(x, 60 * 20 * k * dt + 1e-3f) << jeu;
        EXPECT_GE(v.z, -1e-4f) << jeu;
        EXPECT_LE(v.z, 80 * 18 * k * dt + 1e-3f) << jeu;
        plusX = std::max(plusX, x / (60 * 20 * dt));
        plusZ = std::max(plusZ, v.z / (80 * 18 * dt));
      }
      EXPECT_GE(plusX, 0.7f * k) << jeu << ": the side push reaches near its bound";
      EXPECT_GE(plusZ, 0.7f * k) << jeu << ": and so does the forward one";
    }
}

TEST_F(MBoulesCorps, TheSpinIsTheSwipeTimesTwiceTheThrowersDrag) {
  for (int jeu = 0; jeu <= 4; ++jeu) {
    Mene({1, -2}, 0, 0, 5, {jeu, jeu});
    SceneObject& b = Tenue(0.05f);
    MBoules& boule = EnMain();
    boule.swoosh = {0.05f, 0};
    boule.oneTrace = false;
    ASSERT_TRUE(te.RunUntil([&] { return boule.oneTrace; }, 30)) << jeu;
    te.Step(1);
    const float attendue = 0.05f * 2 * MultiManager::Jec->resistance * 20 * 0.02f;
    EXPECT_NEAR(boule.swoosh.x, 0.05f * 2 * MultiManager::Jec->resistance, 1e-5f) << jeu;
    // The ground's grip and the landing drag take some of it in the same step.
    EXPECT_GT(Corps(b).velocity().x, 0.5f * attendue) << jeu;
    EXPECT_LE(Corps(b).velocity().x, attendue + 1e-4f) << jeu;
  }
}

}  // namespace
}  // namespace game_test
