// The training ball and its triggers on the real court: the throw's
// impulse and error, the landing drag, the carreau and its detectors, what
// the thrown ball's contact trigger records, and leaving play.
#include "training/eboule.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "entrainement_fixture.h"

namespace game_test {
namespace {

using game::Eboule;

class EbouleTest : public EntrainementFixture {
 protected:
  // A reticle as the aiming camera leaves it: its circle of size `cercle`
  // first, then the arrow whose first child is the tip.
  SceneObject& Viseur(Vec3 position, float cercle, Vec3 pointe = {}) {
    SceneObject& v = eng().CreateObject("ViseurEssai");
    v.transform().SetPosition(position);
    SceneObject& c = eng().CreateObject("Cercle", &v);
    c.transform().SetLocalScale({cercle, cercle, 1});
    SceneObject& fleche = eng().CreateObject("Fleche", &v);
    eng().CreateObject("Pointe", &fleche).transform().SetPosition(pointe);
    logic().Viseur = &v;
    logic().CercleVis = &c;
    return v;
  }

  Eboule& Lanceur() { return *logic().Bec->GetComponent<Eboule>(); }
  engine::Rigidbody& Corps(SceneObject& o) { return *o.GetComponent<engine::Rigidbody>(); }
  int Detecteurs() { return static_cast<int>(eng().FindAllWithTag("detecteur").size()); }

  // The series started and its first throw laid out and settled.
  void Pret(bool tir, int epreuve) {
    Demarre(tir);
    logic().Lance(epreuve);
    ASSERT_TRUE(AttendsRepos());
  }

  // The thrown ball back in hand, facing the reticle, released; returns
  // the impulse it took.
  Vec3 Lance(const SceneObject& viseur) {
    SceneObject& bec = *logic().Bec;
    engine::Rigidbody& rb = Corps(bec);
    rb.SetUseGravity(false);
    bec.transform().SetPosition(ELogic::kPointDepart);
    bec.transform().LookAt(viseur.transform().position());
    te.Step(1);
    rb.SetVelocity({});
    rb.SetAngularVelocity({});
    logic().ChangeEtat(Etat::Vise);
    Lanceur().Shoot();
    return Corps(bec).velocity() * game::ModelesEntrainement::kMasseBoule;
  }
};

TEST_F(EbouleTest, TheImpulseFollowsTheDistanceToTheAim) {
  // The reticle straight ahead of the ball in hand at the aim distance; a
  // pointed throw measures it to the arrow's tip, which stands nearer.
  struct Case {
    bool tir;
    float d;
    Vec3 impulsion;
  };
  const Case cases[] = {
      {true, 9.7f, {0, 2.1825f, 22.31f}}, {true, 5, {0, 2.3f, 10.325f}},   {true, 12, {0, 3.275f, 27.025f}},
      {false, 8, {0, 7.88f, 4.285f}},     {false, 3, {0, 2.955f, 4.335f}}, {false, 9.7f, {0, 9.5545f, 4.268f}},
  };
  for (const Case& c : cases) {
    Pret(c.tir, 0);
    const Vec3 depart = logic().Bec->transform().position();
    const Vec3 aim = depart + Vec3{0, 0, c.d};
    SceneObject& v = c.tir ? Viseur(aim, 0) : Viseur(aim + Vec3{0, 0, 0.8f}, 0, aim);
    const Vec3 i = Lance(v);
    EXPECT_NEAR(i.x, c.impulsion.x, 1e-3f) << c.tir << " " << c.d;
    EXPECT_NEAR(i.y, c.impulsion.y, 2e-3f) << c.tir << " " << c.d;
    EXPECT_NEAR(i.z, c.impulsion.z, 2e-3f) << c.tir << " " << c.d;
    EXPECT_EQ(logic().etat, Etat::Air);
    EXPECT_EQ(ELogic::Effet, !c.tir) << "a spin swipe only for a pointed ball";
    EXPECT_TRUE(Corps(*logic().Bec).useGravity());
  }
}

TEST_F(EbouleTest, TheLateralErrorFollowsTheCirclesSizeAtTheRelease) {
  struct Case {
    bool tir;
    float cercle;
    float max;    // the widest error allowed
    float passe;  // some of the draws go beyond this
  };
  const Case cases[] = {
      {true, 0.2f, 0.6f, 0.25f},  // wide: the radius from s to 3 s
      {true, 0.1f, 0.1f, 0.05f},  // narrow: the radius from 0 to s
      {false, 0.2f, 0.12f, 0.06f},
  };
  for (const Case& c : cases) {
    Pret(c.tir, 0);
    const Vec3 aim = logic().Bec->transform().position() + Vec3{0, 0, 6};
    SceneObject& v = Viseur(aim, c.cercle, aim);
    float pire = 0;
    for (int i = 0; i < 40; ++i) pire = std::max(pire, std::fabs(Lance(v).x));
    EXPECT_LE(pire, c.max + 1e-4f) << c.tir << " " << c.cercle;
    EXPECT_GT(pire, c.passe) << c.tir << " " << c.cercle;
  }
}

TEST_F(EbouleTest, WithoutAReticleTheThrowIsAtDistanceNought) {
  Pret(true, 0);
  log.Clear();
  logic().ChangeEtat(Etat::Vise);
  Lanceur().Shoot();
  EXPECT_TRUE(log.Contains("Bug pas de vis!"));
  const Vec3 v = Corps(*logic().Bec).velocity() * game::ModelesEntrainement::kMasseBoule;
  // k = |0.25 (0 - 9.7)|: lift k, and k backward.
  EXPECT_NEAR(v.y, 2.425f, 1e-3f);
  EXPECT_NEAR(v.z, -2.425f, 1e-3f);
}

TEST_F(EbouleTest, EveryBallLandsWithTheSetsDragAnObstacleLandingAgainWithOne) {
  game::Progression::SetBoule(2);  // Resistance 1.9
  Pret(true, 1);                   // the target ball and a jack behind it
  SceneObject* bat = logic().Bat.get();
  SceneObject* coch = nullptr;
  for (SceneObject* o : eng().FindAllWithTag("noire")) coch = o;
  ASSERT_TRUE(bat && coch);
  EXPECT_FLOAT_EQ(Corps(*bat).drag(), 1.9f);
  for (SceneObject* o : {bat, coch}) o->transform().SetPosition(o->transform().position() + Vec3{0, 0.3f, 0});
  ASSERT_TRUE(AttendsRepos());
  EXPECT_FLOAT_EQ(Corps(*bat).drag(), 1.9f) << "the target keeps its drag";
  EXPECT_FLOAT_EQ(Corps(*coch).drag(), 1) << "an obstacle that lands again";
}

TEST_F(EbouleTest, AShotStraightAtTheTargetMakesACarreau) {
  // Aimed just beyond the lone target so that the shot meets it before the
  // ground; without its detector the same shot runs on.
  for (const bool detecteur : {true, false}) {
    game::Progression::SetBoule(4);  // a short rebound
    Pret(true, 0);
    SceneObject& bat = *logic().Bat;
    const Vec3 place = bat.transform().position();
    EXPECT_EQ(Detecteurs(), 0);
    Lance(Viseur({place.x, 0.13f, place.z + 0.2f}, 0));
    EXPECT_EQ(Detecteurs(), 1) << "the target's, once in the air";
    if (!detecteur) eng().DestroyImmediate(*eng().FindWithTag("detecteur"));
    log.Clear();
    ASSERT_TRUE(AttendsEtat(Etat::Fin));
    EXPECT_EQ(log.Contains("Carreau de Bec sur Sphere vers la droite True"), detecteur);
    EXPECT_EQ(Detecteurs(), 0);
    ASSERT_TRUE(logic().Bec);
    const Vec3 reste = logic().Bec->transform().position();
    const float ecart = Vec3::Distance({reste.x, 0, reste.z}, {place.x, 0, place.z});
    if (detecteur)
      EXPECT_LT(ecart, 0.15f) << "stopped where the target was";
    else
      EXPECT_GT(ecart, 0.4f);
    EXPECT_GT(Vec3::Distance(bat.transform().position(), place), 0.3f) << "the target knocked away";
    ASSERT_FALSE(logic().Touched.empty());
    EXPECT_EQ(logic().Touched.front(), "Bat");
    EXPECT_GT(log.Count("PlayCarreau"), 0) << "the contact sounds";
  }
}

TEST_F(EbouleTest, ACarreauBelowTheSpeedOnlyClearsTheDetectors) {
  Pret(true, 2);  // the target between two black balls: three detectors
  logic().ChangeEtat(Etat::Air);
  ASSERT_EQ(Detecteurs(), 3);
  Corps(*logic().Bec).SetVelocity({0.3f, 0.1f, 0.05f});
  Lanceur().CarreauSurPlace(true);
  te.Step(1);
  EXPECT_EQ(Detecteurs(), 0);
  EXPECT_NEAR(Corps(*logic().Bec).velocity().x, 0.3f, 1e-4f);
}

TEST_F(EbouleTest, TheCarreauReboundStaysWithinTheSetsBounds) {
  game::Progression::SetBoule(4);  // Rebond 0.98: forces of at most 24 across and 28.8 forward
  const float pas = 0.02f / game::ModelesEntrainement::kMasseBoule;
  for (const bool droite : {true, false}) {
    Pret(true, 0);
    engine::Rigidbody& rb = Corps(*logic().Bec);
    Vec3 lo{1e9f, 0, 1e9f}, hi{-1e9f, 0, -1e9f};
    for (int i = 0; i < 40; ++i) {
      rb.SetVelocity({});
      Lanceur().RebondCarreau(droite);
      te.Step(1);
      const Vec3 v = rb.velocity();
      lo = {std::min(lo.x, v.x), 0, std::min(lo.z, v.z)};
      hi = {std::max(hi.x, v.x), 0, std::max(hi.z, v.z)};
    }
    const float x0 = droite ? 0 : -24 * pas, x1 = droite ? 24 * pas : 0;
    EXPECT_GE(lo.x, x0 - 1e-4f) << droite;
    EXPECT_LE(hi.x, x1 + 1e-4f) << droite;
    EXPECT_GT(hi.x - lo.x, 12 * pas) << droite;
    EXPECT_GE(lo.z, -1e-4f);
    EXPECT_LE(hi.z, 28.8f * pas + 1e-4f);
    EXPECT_GT(hi.z, 14.4f * pas);
  }
}

TEST_F(EbouleTest, AResumedFlightKeepsOneDetectorPerBall) {
  Pret(true, 1);  // the target and a jack: the jack gets none
  logic().ChangeEtat(Etat::Air);
  EXPECT_EQ(Detecteurs(), 1);
  logic().SwitchPause();
  logic().SwitchPause();
  ASSERT_EQ(logic().etat, Etat::Air);
  EXPECT_EQ(Detecteurs(), 1);
  EXPECT_EQ(logic().Bat->transform().GetChild(2)->object().tag(), "detecteur");
}

TEST_F(EbouleTest, TheThrownBallsTriggerRecordsBallsByTheirEcolColliderAndTheGround) {
  Pret(false, 1);
  SceneObject& bec = *logic().Bec;
  logic().ChangeEtat(Etat::Air);
  Corps(bec).SetUseGravity(false);
  // Far from the layout, in the air.
  auto essai = [&](Vec3 ou, bool avecParent) {
    SceneObject* parent = avecParent ? &eng().CreateObject("Obstacle") : nullptr;
    SceneObject& ecol = eng().CreateObject("Ecol", parent);
    ecol.SetTag("Ecol");
    ecol.transform().SetPosition(ou);
    ecol.AddComponent<engine::SphereCollider>().SetRadius(0.03f);
    ecol.AddComponent<engine::Rigidbody>().SetKinematic(true);
    bec.transform().SetPosition(ou + Vec3{0, 0.5f, 0});
    te.Step(2);
    bec.transform().SetPosition(ou);
    te.Step(2);
  };
  essai({1, 1.5f, 1}, false);
  EXPECT_TRUE(logic().Touched.empty()) << "an Ecol collider without a ball is nobody";
  essai({-1, 1.5f, 1}, true);
  EXPECT_EQ(logic().Touched, std::vector<std::string>{"Obstacle"});
  EXPECT_EQ(logic().HitSol, Vec3{});

  const Vec3 sol{0.5f, kBoule, 2};
  bec.transform().SetPosition(sol);
  te.Step(2);
  EXPECT_EQ(logic().Touched.back(), "sol");
  EXPECT_LT(Vec3::Distance(logic().HitSol, sol), 0.05f);
}

TEST_F(EbouleTest, AThrownBallThatLeavesPlayEndsTheThrow) {
  struct Case {
    const char* comment;
    Vec3 ou;
  };
  const Case cases[] = {{"below the court", {0, -2.5f, 3}}, {"into an out-of-play volume", {-4, 1, 3}}};
  for (const Case& c : cases) {
    Pret(true, 0);
    logic().ChangeEtat(Etat::Air);
    engine::Ref<SceneObject> bec = logic().Bec;
    bec->transform().SetPosition(c.ou);
    Corps(*bec).SetUseGravity(true);
    Corps(*bec).SetVelocity({0, -0.5f, 0});
    EXPECT_TRUE(AttendsEtat(Etat::Fin, 30)) << c.comment;
    EXPECT_FALSE(bec) << c.comment;
  }
}

}  // namespace
}  // namespace game_test
