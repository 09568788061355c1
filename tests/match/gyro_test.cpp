// The gyroscope reader in the solo scene, fed scripted attitudes on a phone.
#include "play/gyro.h"

#include <gtest/gtest.h>

#include "controles_fixture.h"
#include "engine/core/quat.h"
#include "play/ecran_test_gyro.h"

namespace game_test {
namespace {

using engine::Quat;
using game::Gyro;

// A panel whose gyroscope test is running: the menu's rule on the readings
// (the first one is the start, any later one that differs is movement).
class PanneauTest : public engine::Component, public game::EcranTestGyro {
 public:
  bool TestEnCours() const override { return enCours; }
  void UpdateTest(Vec2 testPos) override {
    ++lectures;
    if (!depart) {
      depart = true;
      start = testPos;
    } else if ((testPos - start).SqrLength() >= 1e-10f) {
      Test = false;
    }
  }
  bool enCours = true;
  bool Test = true;  // no movement seen yet
  bool depart = false;
  Vec2 start;
  int lectures = 0;
};

class GyroTest : public ControlesFixture {
 protected:
  GyroTest() { game::Message::TestGyro = false; }  // a class static: left by an earlier test

  // The phone held upright facing the player, tilted by `tangage` (its top
  // toward the player) and turned by `lacet` (to the left, seen from above).
  static Quat Attitude(float tangage, float lacet) {
    return Quat::AngleAxis(lacet, {0, 0, 1}) * Quat::AngleAxis(90 + tangage, {1, 0, 0});
  }
  void Tenu(float tangage, float lacet, int frames = 1, std::vector<Vec2> doigts = {}) {
    engine::InputFrame f = AvecDoigts(doigts);
    f.attitude = Attitude(tangage, lacet);
    Pousse(f, frames);
  }
  // From one attitude to another over `frames` frames.
  void Incline(Vec2 de, Vec2 a, int frames, std::vector<Vec2> doigts = {}) {
    for (int i = 1; i <= frames; ++i) {
      const Vec2 p = de + (a - de) * (static_cast<float>(i) / frames);
      Tenu(p.x, p.y, 1, doigts);
    }
  }
  // The match on a phone whose gyroscope reads upright.
  void Lance(bool telephone = true) {
    if (telephone) Telephone();
    Tenu(0, 0);
    Demarre();
    te.Step(2);
  }
  engine::Transform& Camera() { return eng().Find("CameraCible")->transform(); }
  Gyro& Lecteur() { return *eng().Find("CameraCible")->GetComponent<Gyro>(); }
  static float Signe(float d) { return d > 180 ? d - 360 : d; }
};

TEST_F(GyroTest, ChangesReadBetweenMinus180And180) {
  const struct {
    Quat d;
    Vec2 attendu;
  } cas[] = {
      {Quat::Euler(0, 200, 0), {0, -160}},
      {Quat::Euler(0, 170, 0), {0, 170}},
      {Quat::Euler(-10, 0, 0), {-10, 0}},
      {Quat::Euler(10, -30, 0), {10, -30}},
      {Quat::Identity(), {0, 0}},
  };
  for (const auto& c : cas) {
    const Vec2 v = Gyro::Changement(c.d);
    EXPECT_NEAR(v.x, c.attendu.x, 1e-3f);
    EXPECT_NEAR(v.y, c.attendu.y, 1e-3f);
  }
  EXPECT_EQ(Gyro::ConvertRotation({0.1f, 0.2f, 0.3f, 0.4f}), (Quat{0.1f, 0.2f, -0.3f, -0.4f}));
}

TEST_F(GyroTest, LimitsStopOnlyTheTurnsThatLeaveTheRange) {
  Lance();
  const Gyro& g = Lecteur();  // the solo scene's limits
  ASSERT_LT(g.EulerMinY, 0);
  const float minX = g.EulerMinX, maxX = g.EulerMaxX, minY = g.EulerMinY + 360, maxY = g.EulerMaxY;
  const struct {
    Vec2 change;
    engine::Vec3 euler;
    Vec2 reste;
  } cas[] = {
      {{5, 4}, {(minX + maxX) / 2, 0, 0}, {5, 4}},        // inside: untouched
      {{2, 0}, {maxX - 1, 0, 0}, {0, 0}},                 // would pass the top
      {{-2, 0}, {maxX, 0, 0}, {-2, 0}},                   // at the top, back at once
      {{-2, 0}, {minX + 1, 0, 0}, {0, 0}},                // would pass the bottom
      {{0, 3}, {10, maxY - 1, 0}, {0, 0}},                // would pass the right
      {{0, -3}, {10, maxY, 0}, {0, -3}},                  // back from the right
      {{0, -3}, {10, minY + 1, 0}, {0, 0}},               // would pass the left
      {{0, 3}, {10, minY, 0}, {0, 3}},                    // back from the left
      {{0, -3}, {10, 2, 0}, {0, -3}},                     // right half turning left: no test of y + b
  };
  for (const auto& c : cas) {
    const Vec2 r = g.Limite(c.change, c.euler);
    EXPECT_EQ(r.x, c.reste.x) << c.euler.x << " " << c.euler.y;
    EXPECT_EQ(r.y, c.reste.y) << c.euler.x << " " << c.euler.y;
  }
}

TEST_F(GyroTest, TheCameraFollowsTheTiltWithinItsLimits) {
  Lance();
  ASSERT_TRUE(Gyro::gyroEnabled);
  const float k = 22.0f / 30.0f;  // each frame the camera takes this share of the frame's change
  const struct {
    Vec2 tilt;
    Vec2 vue;  // the camera's pitch and yaw change
  } cas[] = {
      {{6, 0}, {-6 * k, 0}},   // top toward the player: looks up, farther
      {{-6, 0}, {6 * k, 0}},   // top away: looks down, nearer
      {{0, 8}, {0, -8 * k}},   // turned left
      {{0, -8}, {0, 8 * k}},   // turned right
  };
  for (const auto& c : cas) {
    Camera().SetRotation(Quat::Euler(15, 0, 0));
    Gyro::Marche = true;
    Tenu(0, 0, 2);
    Incline({0, 0}, c.tilt, 12);
    Tenu(c.tilt.x, c.tilt.y, 2);
    const engine::Vec3 e = Camera().eulerAngles();
    EXPECT_NEAR(Signe(e.x) - 15, c.vue.x, 0.3f) << c.tilt.x << " " << c.tilt.y;
    EXPECT_NEAR(Signe(e.y), c.vue.y, 0.3f) << c.tilt.x << " " << c.tilt.y;
    Incline(c.tilt, {0, 0}, 12);
  }

  // Far past the limits: the camera stops at them and comes back at once.
  const Gyro& g = Lecteur();
  Camera().SetRotation(Quat::Euler(15, 0, 0));
  Incline({0, 0}, {-80, -60}, 60);
  engine::Vec3 e = Camera().eulerAngles();
  EXPECT_LE(e.x, g.EulerMaxX + 0.01f);
  EXPECT_GT(e.x, g.EulerMaxX - 3);
  EXPECT_LE(Signe(e.y), g.EulerMaxY + 0.01f);
  EXPECT_GT(Signe(e.y), g.EulerMaxY - 3);
  Tenu(-77, -60);
  EXPECT_LT(Camera().eulerAngles().x, e.x - 1) << "tilting back turns at once";
}

TEST_F(GyroTest, ItReadsOnPhonesAndOnADesktopWithASimulatedGyroscopeOnly) {
  const struct {
    bool telephone, simule, marche, tourne;
  } cas[] = {
      {false, false, true, false},  // a desktop run
      {true, false, false, false},  // not switched on by an aim or a test
      {false, true, true, true},    // the desktop's pretend gyroscope
      {true, false, true, true},
  };
  for (const auto& c : cas) {
    device.identity().Set(c.telephone ? engine::Platform::Android : engine::Platform::DesktopDevelopment);
    eng().GetSystem<engine::Input>()->gyro().SetSimulated(c.simule);
    Lance(false);
    Camera().SetRotation(Quat::Euler(15, 0, 0));
    Gyro::Marche = c.marche;
    Incline({0, 0}, {-10, 10}, 10);
    const bool tourne = std::fabs(Camera().eulerAngles().x - 15) > 1 && std::fabs(Signe(Camera().eulerAngles().y)) > 1;
    EXPECT_EQ(tourne, c.tourne) << c.telephone << c.simule << c.marche;
    Incline({-10, 10}, {0, 0}, 10);
  }
}

TEST_F(GyroTest, APhoneWithoutGyroscopeNeverEnablesTheReader) {
  Telephone();
  Demarre();
  te.Step(2);
  EXPECT_FALSE(Gyro::gyroEnabled);
}

TEST_F(GyroTest, ARunningTestGetsTheReadingsAndPassesOnlyOnMovement) {
  for (const bool bouge : {false, true}) {
    Lance();
    SceneObject& ecran = eng().CreateObject("Ecran");
    PanneauTest& panneau = ecran.AddComponent<PanneauTest>();
    Lecteur().MessageGO = &ecran;
    Camera().SetRotation(Quat::Euler(15, 0, 0));
    Gyro::Marche = true;
    if (bouge)
      Incline({0, 0}, {2, -3}, 30);
    else
      Tenu(0, 0, 30);
    EXPECT_GE(panneau.lectures, 29);
    EXPECT_EQ(panneau.Test, !bouge) << (bouge ? "movement seen" : "a phone lying still fails");
    EXPECT_NEAR(Camera().eulerAngles().x, 15, 1e-3f) << "no turn while a test runs";
    if (bouge) {
      EXPECT_GT(Gyro::TestGyro.SqrLength(), 0);
    }

    // The test over, the same reader aims again.
    panneau.enCours = false;
    const int lues = panneau.lectures;
    Incline({2, -3}, {-4, -3}, 5);
    EXPECT_EQ(panneau.lectures, lues);
    EXPECT_GT(Camera().eulerAngles().x, 15.5f);
  }
}

// The match's own pause panel, through its three-second test.
TEST_F(GyroTest, ThePausePanelsTestPassesOnMovementAndFailsWithout) {
  for (const bool bouge : {false, true}) {
    Lance();
    message().RetourTestGyro();
    if (bouge)
      Incline({0, 0}, {3, -2}, 100);
    else
      Tenu(0, 0, 100);
    EXPECT_TRUE(log.Contains(bouge ? "Test = False" : "Test = True"));
    EXPECT_EQ(message().Affichage, bouge ? 15 : 14) << (bouge ? "TestValide" : "TestFixe");
    EXPECT_EQ(game::Progression::TestGyroOk, bouge);
    EXPECT_EQ(game::Progression::UseGyro, bouge);
  }
}

TEST_F(GyroTest, TiltingAimsAndThrowsTheJack) {
  game::Progression::SetUseGyro(true);
  Lance();
  ASSERT_TRUE(AttendsEnMain("Coch"));
  ASSERT_TRUE(eng().Find("CameraCible")->GetComponent<CameraCible>()->useGyro);
  const Vec2 doigt = Ecran({0, 0, 5});
  Tenu(0, 0, 40, {doigt});  // the view grown, the reticle settled where it looks
  ASSERT_TRUE(CameraCible::ZoomOK);
  ASSERT_TRUE(Gyro::Marche);
  const Vec3 avant = eng().Find("Viseur")->transform().position();

  // Tilting the top away from the player looks nearer.
  Incline({0, 0}, {-3, 2}, 10, {doigt});
  Tenu(-3, 2, 30, {doigt});
  const Vec3 visee = eng().Find("Viseur")->transform().position();
  EXPECT_LT(visee.z, avant.z - 0.5f);
  EXPECT_LT(visee.x, avant.x - 0.05f) << "turned left";

  Tenu(-3, 2, 1, {});
  ASSERT_TRUE(Principal::Lancer);
  EXPECT_FALSE(Gyro::Marche) << "closing the view stops the reader";
  engine::Ref<SceneObject> coch(eng().Find("Coch(Clone)"));
  ASSERT_TRUE(coch);
  Vec3 fin;
  ASSERT_TRUE(te.RunUntil([&] {
    if (coch) fin = coch->transform().position();
    return !Principal::Lancer;
  }));
  ASSERT_TRUE(coch) << "left play at " << fin.x << " " << fin.z << ", aimed at " << visee.x << " " << visee.z;
  EXPECT_NEAR(fin.z, visee.z, 0.6f);
  EXPECT_NEAR(fin.x, visee.x, 0.3f);
}

}  // namespace
}  // namespace game_test
