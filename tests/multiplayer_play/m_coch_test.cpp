// The multiplayer jack on its court: its impulse, one throw per drop, the
// off-side and dead tests while it moves, the automatic third throw, and its
// heavy mode.
#include "multiplayer_play/m_coch.h"

#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "engine/physics/sphere_collider.h"
#include "jeu_multi_fixture.h"
#include "support/expect_near.h"

namespace game_test {
namespace {

using testing_support::ExpectNear;

class MCochTest : public JeuMultiFixture {
 protected:
  void JackEnMain() {
    Assoit({1, -2}, 0);
    Charge();
    Commence();
  }
  // The jack laid at (x, z) on the ground, moving at `v`, its throw armed.
  void Roule(float x, float z, Vec3 v, bool debutMene) {
    SceneObject& jack = *bm().Coch;
    jack.transform().SetPosition({x, kSolCoch, z});
    engine::Rigidbody& rb = Corps(jack);
    rb.SetUseGravity(true);
    rb.WakeUp();
    rb.SetVelocity(v);
    coch().DebutMene = debutMene;
    coch().OneShot = true;
  }
};

TEST_F(MCochTest, TheImpulseGrowsAgainForShortThrows) {
  struct Cas {
    float d;
    Vec3 impulsion;
  };
  const Cas cases[] = {{8.75f, {0, 4.76875f, 4.76875f}}, {10, {0, 5.45f, 5.9875f}}, {5, {0, 2.725f, 4.3375f}}};
  for (const Cas& c : cases) {
    JackEnMain();
    const Vec3 depart = bm().Coch->transform().position();
    ExpectNear(LacheCoch(depart + Vec3{0, 0, c.d}), c.impulsion, 2e-3f);
    EXPECT_TRUE(coch().OneShot && coch().DebutMene && MultiManager::Lancer) << c.d;
    EXPECT_EQ(MultiManager::DernierALancer, MultiManager::Jec) << c.d;
  }
}

TEST_F(MCochTest, ASecondReleaseBeforeTheJackIsParkedIsIgnored) {
  JackEnMain();
  const Vec3 depart = bm().Coch->transform().position();
  const Vec3 premier = LacheCoch(depart + Vec3{0, 0, 6});
  log.Clear();
  EXPECT_EQ(LacheCoch(depart + Vec3{0, 0, 6}), premier);
  coch().ShootClient({0, 9, 9});
  EXPECT_EQ(Corps(*bm().Coch).velocity() * Corps(*bm().Coch).mass(), premier);
  EXPECT_EQ(log.Count("Shoot ONE SHOT TRUE => return;"), 2);
  // Parked, it may be thrown again.
  bm().Range(*bm().Coch);
  EXPECT_FALSE(coch().OneShot);
}

TEST_F(MCochTest, OffSideTheMomentItCrossesItsZoneDuringItsOwnThrow) {
  struct Cas {
    const char* why;
    float x, z;
    Vec3 v;
    bool debutMene;
    bool horsLimite, mort;
  };
  const Cas cases[] = {
      {"crossing the far line", 0, 6.87f, {0, 0, 1}, true, true, false},
      {"crossing the right side", 1.09f, 3, {1, 0, 0}, true, true, false},
      {"crossing the left side, nearer the centre", -1.0f, 3, {-1, 0, 0}, true, true, false},
      {"rolling back inside", 0, 6.8f, {0, 0, -1}, true, false, false},
      {"knocked beyond the line by a ball", 0, 6.87f, {0, 0, 1}, false, false, false},
      {"knocked out of play by a ball", 0, 7.88f, {0, 0, 2}, false, false, true},
  };
  for (const Cas& c : cases) {
    JackEnMain();
    Roule(c.x, c.z, c.v, c.debutMene);
    log.Clear();
    te.Step(4);
    EXPECT_EQ(controleur().TentativesBouchon, c.horsLimite ? 1 : 0) << c.why;
    EXPECT_EQ(log.Contains("Sortie du bouchon"), c.mort) << c.why;
    if (c.horsLimite) {
      EXPECT_LT((bm().Coch->transform().position() - bm().DropPoint).SqrLength(), 1e-10f)
          << c.why << ": dropped again at once";
      EXPECT_EQ(MultiManager::Bec, bm().Coch) << c.why;
    }
  }
}

TEST_F(MCochTest, TheThirdFailureDropsTheJackStillInsideItsZone) {
  for (int graine = 0; graine < 6; ++graine) {
    JackEnMain();
    controleur().TentativesBouchon = 2;
    engine::Random::Seed(graine);
    // Still moving outward fast when it is judged.
    Roule(0.9f, 6.95f, {3, 0, 4}, true);
    controleur().BouchonHorsLimite();
    EXPECT_TRUE(log.Contains("AutoShoot"));
    EXPECT_EQ(controleur().TentativesBouchon, 0);
    const Vec3 p = bm().Coch->transform().position();
    EXPECT_LE(std::abs(p.x), 0.8f);
    EXPECT_TRUE(p.z >= 5 && p.z <= 6) << p.z;
    // It comes to rest inside the zone and the first ball follows.
    ASSERT_TRUE(AttendsDrop(bm().Coch.get())) << graine;
    EXPECT_NE(MultiManager::Bec, bm().Coch) << graine;
    EXPECT_TRUE(BoulesManager::BouchonAccepte(bm().Coch->transform().position())) << graine;
  }
}

// The third jack leaves its zone while its throw is watched: the automatic
// throw is watched by that same watch, so the first ball is dropped once
// and stays in hand.
TEST_F(MCochTest, TheAutomaticThirdThrowDropsTheFirstBallOnce) {
  JackEnMain();
  controleur().TentativesBouchon = 2;
  const Vec3 depart = bm().Coch->transform().position();
  LacheCoch(depart + Vec3{4, 0, 6});
  ASSERT_TRUE(te.RunUntil([&] { return log.Contains("AutoShoot"); }, 150));
  ASSERT_TRUE(AttendsDrop(bm().Coch.get()));
  const SceneObject* premiere = MultiManager::Bec.get();
  te.Step(90);
  EXPECT_EQ(MultiManager::Bec.get(), premiere) << "no second drop parks it as played";
  EXPECT_EQ(log.Count("Drop => "), 1);
  EXPECT_EQ(MultiManager::Jec->ResteBoules, 2);
}

TEST_F(MCochTest, HeavyAndNormalModes) {
  JackEnMain();
  const auto* sc = bm().Coch->GetComponent<engine::SphereCollider>();
  coch().SetPhysicMat(true);
  EXPECT_TRUE(coch().Lourd);
  EXPECT_FLOAT_EQ(Corps(*bm().Coch).mass(), 1.2f);
  EXPECT_EQ(sc->material(), coch().matTire);
  coch().SetPhysicMat(false);
  EXPECT_FALSE(coch().Lourd);
  EXPECT_FLOAT_EQ(Corps(*bm().Coch).mass(), 0.5f);
  EXPECT_EQ(sc->material(), coch().matNormal);
  EXPECT_FLOAT_EQ(Corps(*bm().Coch).angularDrag(), 50);
  EXPECT_EQ(Corps(*bm().Coch).collisionDetection(), engine::CollisionDetection::Continuous);
}

TEST_F(MCochTest, AThrownJackRestsNearItsAim) {
  // The solo's jack: 16 cm long at 2.5 m, on the mark at 3.5 m, 18 cm short at 6.5 m.
  constexpr float kPresDuBut = 0.2f;
  for (float z : {2.5f, 3.5f, 4.5f, 5.5f, 6.5f}) {
    JackEnMain();
    const Vec3 aim{0.3f, game::BuildScene::kHautSol, z};
    LacheCoch(aim);
    ASSERT_TRUE(AttendsDrop(bm().Coch.get())) << z;
    EXPECT_EQ(controleur().TentativesBouchon, 0) << z << ": accepted in its zone";
    const Vec3 p = bm().Coch->transform().position();
    EXPECT_NEAR(p.z, z, kPresDuBut) << z;
    EXPECT_NEAR(p.x, aim.x, 0.15f) << z;
  }
}

}  // namespace
}  // namespace game_test
