// The jack thrown with the real throw, and its two modes.
#include "match/bouchon.h"

#include <gtest/gtest.h>

#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "play/physique_boules.h"
#include "solo_fixture.h"

namespace game_test {
namespace {

using game::PhysiqueBoules;

class BouchonTest : public SoloFixture {};

TEST_F(BouchonTest, AJackThrownAtTheReticleComesToRestNearItWhoeverThrowsIt) {
  Demarre();
  for (bool joueur : {true, false}) {
    for (Vec3 cible : {Vec3{0.5f, 0, 2.5f}, Vec3{-0.6f, 0, 4.5f}, Vec3{0.2f, 0, 6.5f}}) {
      ASSERT_TRUE(AttendsEnMain("Coch"));
      Principal::Commence = joueur;
      SceneObject& coch = *Principal::bec;
      Lance(cible);
      EXPECT_TRUE(eng().FindAllWithTag("viseur").empty());  // the jack's release hides the reticle
      ASSERT_TRUE(Attends());
      const Vec3 p = coch.transform().position();
      EXPECT_NEAR(p.x, cible.x, 0.1f) << cible.z;
      EXPECT_NEAR(p.z, cible.z, 0.3f) << cible.z;
      EXPECT_TRUE(eng().FindAllWithTag("bordure").empty());  // gone once the jack rests
      EXPECT_EQ(Principal::TentativesBouchon, 1);
      EXPECT_FLOAT_EQ(coch.GetComponent<engine::Rigidbody>()->mass(), PhysiqueBoules::kMasseBouchon);
      eng().DestroyImmediate(coch);
      Prochaine("c");
    }
  }
}

TEST_F(BouchonTest, AThrowOutOfTheZoneIsRefusedAndRetried) {
  Demarre();
  ASSERT_TRUE(AttendsEnMain("Coch"));
  EXPECT_EQ(eng().FindAllWithTag("bordure").size(), 1u);  // the laths are up while the jack is thrown
  Lance({1.6f, 0, 5});
  ASSERT_TRUE(te.RunUntil([] { return Principal::TOS; }, 120));
  EXPECT_EQ(Principal::TentativesBouchon, 1);
  EXPECT_TRUE(log.Contains("Affiche TentativesBouchon"));
  te.Step(2);
  EXPECT_FALSE(eng().Find(Principal::kCopieBouchon));
  EXPECT_TRUE(eng().FindAllWithTag("bordure").empty());
  message().RetourOk();
  ASSERT_TRUE(AttendsEnMain("Coch"));
}

TEST_F(BouchonTest, TheComputersRefusedJackIsThrownAgainAfterOneSecond) {
  Demarre(true);
  ASSERT_TRUE(AttendsEnMain("Coch"));
  eng().DestroyImmediate(*Principal::bec);
  Principal::Commence = false;  // the computer's jack
  ASSERT_TRUE(AttendsEnMain("Coch"));
  // Its throw goes where the computer put the reticle; send it out instead.
  ASSERT_TRUE(te.RunUntil([] { return Principal::Lancer; }, 120));
  Principal::bec->transform().SetPosition({0, 0.015f, 7.2f});
  ASSERT_TRUE(te.RunUntil([] { return Principal::TOS; }, 30));
  const double t0 = eng().time().time;
  ASSERT_TRUE(te.RunUntil([] { return !Principal::TOS; }, 60));
  EXPECT_NEAR(eng().time().time - t0, 1.0, 0.1);
  // The computer throws the next jack by itself, at a spot of its zone.
  ASSERT_TRUE(AttendsEnMain("Coch"));
  SceneObject& coch = *Principal::bec;
  ASSERT_TRUE(Attends());
  EXPECT_FALSE(game::Bouchon::HorsZone(coch.transform().position()));
}

TEST_F(BouchonTest, HeavyAndNormalModesWriteOnlyWhatDiffers) {
  Demarre();
  ASSERT_TRUE(AttendsEnMain("Coch"));
  game::Bouchon& b = *Principal::bec->GetComponent<game::Bouchon>();
  auto& rb = *Principal::bec->GetComponent<engine::Rigidbody>();
  auto& sc = *Principal::bec->GetComponent<engine::SphereCollider>();
  b.SetPhysicMat(true);
  EXPECT_TRUE(b.Lourd);
  EXPECT_FLOAT_EQ(rb.mass(), PhysiqueBoules::kMasseLourd);
  EXPECT_EQ(sc.material(), PhysiqueBoules::kMatBouchonLourd);
  principal().RegleBouchon(false);
  EXPECT_FALSE(b.Lourd);
  EXPECT_FLOAT_EQ(rb.mass(), PhysiqueBoules::kMasseBouchon);
  EXPECT_EQ(sc.material(), PhysiqueBoules::kMatBouchon);
  // Without a jack there is nothing to switch.
  eng().DestroyImmediate(*Principal::bec);
  principal().RegleBouchon(true);
}

}  // namespace
}  // namespace game_test
