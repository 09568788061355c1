// Aiming by tilting in a tutorial practice on a phone, fed scripted
// attitudes: the target camera follows the tilt within its limits while the
// aim is held, and the release throws a ball that the practice judges.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/quat.h"
#include "jeu_tuto_fixture.h"
#include "support/play/telephone_scripte.h"
#include "tutorial/gyro_tuto.h"

namespace game_test {
namespace {

using game::GyroTuto;

class ViseeGyroTutoTest : public JeuTutoFixture {
 protected:
  ViseeGyroTutoTest() { device.identity().Set(engine::Platform::Android); }

  // The phone tilted toward the player; a finger held on the court or not.
  void Tenu(float tangage, bool doigt, int frames = 1) {
    engine::InputFrame f = doigt ? AvecDoigts({Ecran(Sol(0, 5))}) : engine::InputFrame{};
    f.attitude = AttitudeTelephone(tangage);
    Pousse(f, frames);
  }
  static float Signe(float d) { return d > 180 ? d - 360 : d; }
};

TEST_F(ViseeGyroTutoTest, APracticeIsAimedByTiltingAndJudged) {
  Tenu(0, false);
  PrincipalTuto::UseGyro = true;
  Pratique(12);
  eng().Find("CameraCible")->GetComponent<CamCibleTuto>()->useGyro = true;
  ASSERT_TRUE(GyroTuto::gyroEnabled);
  Tenu(0, true, kApresZoom);
  ASSERT_TRUE(CamCibleTuto::Vise);
  ASSERT_TRUE(GyroTuto::MarcheTuto);
  engine::Transform& camera = CamCible().transform();
  float bas = -90;
  for (int i = 1; i <= 60; ++i) {
    Tenu(-static_cast<float>(i), true);
    bas = std::max(bas, Signe(camera.eulerAngles().x));
  }
  EXPECT_NEAR(bas, 35, 2.0f) << "looks down to its limit";
  EXPECT_LE(bas, 35.01f) << "and no further";
  for (int i = 59; i >= 0; --i) Tenu(-static_cast<float>(i), true);
  for (int i = 1; i <= 20; ++i) Tenu(-0.2f * static_cast<float>(i), true);
  Tenu(-4, true, 10);
  Tenu(-4, false);
  EXPECT_TRUE(PrincipalTuto::Lancer) << "the release throws";
  ASSERT_TRUE(Juge()) << "the practice judges the throw";
}

}  // namespace
}  // namespace game_test
