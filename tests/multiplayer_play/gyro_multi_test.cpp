// Aiming by tilting in the multiplayer match, and the gyroscope reader's
// branch for a test panel running in the match scene.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "controles_multi_fixture.h"
#include "multiplayer_play/affiche_message.h"
#include "play/gyro.h"
#include "support/play/telephone_scripte.h"

namespace game_test {
namespace {

using game::Gyro;

class GyroMultiTest : public ControlesMultiFixture {
 protected:
  ~GyroMultiTest() override { Gyro::Marche = false; }

  // Frames of the phone held at (tangage, lacet), a finger down where given.
  void Tenu(const std::vector<Vec2>& doigts, float tangage, float lacet, int frames = 1) {
    engine::InputFrame f = AvecDoigts(doigts);
    f.attitude = AttitudeTelephone(tangage, lacet);
    Pousse(f, frames);
  }
  engine::SceneObject& Camera() { return *eng().Find("CameraCible"); }
  MCamCible& Cible() { return *Camera().GetComponent<MCamCible>(); }
};

// The finger starts the aim, the phone's tilt moves the aiming view and
// with it the jack's mark; lifting the finger throws the jack there.
TEST_F(GyroMultiTest, ATiltAimThrowsTheJackWhereTheViewLooks) {
  Telephone();
  Inclinaison(true);
  Tenu({}, 0, 0, 2);
  JackEnMain();
  ASSERT_TRUE(Gyro::gyroEnabled);
  ASSERT_TRUE(Cible().useGyro);
  Tenu({court}, 0, 0, kApresZoom);
  ASSERT_TRUE(MCamCible::ZoomOK);
  EXPECT_TRUE(Gyro::Marche);
  EXPECT_TRUE(viseur().FormeBouchon->activeSelf());
  const float avant = viseur().transform().position().x;
  for (float lacet = 0; lacet <= 12; lacet += 1) Tenu({court}, 0, lacet);
  Tenu({court}, 0, 12, 40);
  const float marque = viseur().transform().position().x;
  ASSERT_GT(std::fabs(marque - avant), 0.1f) << "the tilt moved the mark";
  Tenu({}, 0, 12);
  ASSERT_TRUE(Lance());
  EXPECT_FALSE(Gyro::Marche) << "closing the view stops the reader";
  SceneObject& jack = *bm().Coch;
  EXPECT_GT(jack.GetComponent<engine::Rigidbody>()->velocity().x * (marque - avant), 0);
}

// On a desktop without a gyroscope, a stored tilt control is not entered:
// the finger's mark drifts as in touch control.
TEST_F(GyroMultiTest, WithoutAGyroscopeTheTiltPathIsNeverEntered) {
  Inclinaison(true);
  JackEnMain();
  EXPECT_FALSE(Gyro::gyroEnabled);
  EXPECT_FALSE(Cible().useGyro);
  log.Clear();
  Souris(court, true, kApresZoom);
  EXPECT_TRUE(MCamCible::Vise);
  EXPECT_FALSE(log.Contains("Start gyro"));
  EXPECT_FALSE(Gyro::Marche);
  Souris(court, false);
  EXPECT_TRUE(Lance());
}

// While the panel draws its test, the readings go to it (the first sets
// its reference, a later different one passes) and the aiming camera stays;
// once another state is drawn the camera turns.
TEST_F(GyroMultiTest, ARunningPanelTestTakesTheReadingsInTheMatchScene) {
  Telephone();
  Tenu({}, 0, 0, 2);
  JackEnMain();
  game::AfficheMessage& panneau = *controleur().am;
  game::MachineTestGyro::Test = true;
  panneau.Affichage = static_cast<int>(game::AfficheMessage::Types::TestGyro);
  panneau.Afficheur();
  Gyro::Marche = true;
  const engine::Quat avant = Camera().transform().rotation();
  Tenu({}, 0, 0, 2);
  EXPECT_NE(panneau.StartTest, game::MachineTestGyro::kPasEchantillon);
  EXPECT_TRUE(game::MachineTestGyro::Test) << "held still";
  for (float t = 0; t <= 10; t += 1) Tenu({}, t, 0);
  EXPECT_FALSE(game::MachineTestGyro::Test);
  EXPECT_NEAR(std::fabs(Gyro::TestGyro.x), 1, 0.1f) << "the last step of one degree";
  EXPECT_EQ(Camera().transform().rotation(), avant);

  panneau.Affichage = static_cast<int>(game::AfficheMessage::Types::Vide);
  panneau.Afficheur();
  for (float t = 10; t >= 0; t -= 1) Tenu({}, t, 0);
  Tenu({}, 0, 0, 20);
  EXPECT_NE(Camera().transform().rotation(), avant);
}

}  // namespace
}  // namespace game_test
