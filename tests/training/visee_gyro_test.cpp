// Aiming by tilting in training on a phone, fed scripted attitudes: while a
// finger holds the aim, the aiming camera follows the tilt and stops at its
// pitch and yaw limits; the release throws where it looks, and the throw is
// judged on the board.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "controles_entrainement_fixture.h"
#include "engine/core/quat.h"
#include "play/gyro.h"
#include "support/play/telephone_scripte.h"

namespace game_test {
namespace {


class ViseeGyroTest : public ControlesEntrainementFixture {
 protected:
  // The phone tilted and turned; a finger held on the court or not.
  void Tenu(float tangage, float lacet, bool doigt, int frames = 1) {
    engine::InputFrame f = doigt ? AvecDoigts({Ecran({0, game::BuildScene::kHautSol, 4})}) : engine::InputFrame{};
    f.attitude = AttitudeTelephone(tangage, lacet);
    Pousse(f, frames);
  }
  static float Signe(float d) { return d > 180 ? d - 360 : d; }
};

TEST_F(ViseeGyroTest, TheAimFollowsTheTiltWithinItsLimitsAndTheReleaseThrows) {
  Telephone();
  game::Progression::UseGyro = true;
  store().SetInt("useGyro", 1);
  Tenu(0, 0, false);
  Pret(true, 0);
  ASSERT_TRUE(CamCible().useGyro);
  engine::Transform& camera = eng().Find("CameraCible")->transform();
  Tenu(0, 0, true, 3);
  ASSERT_EQ(logic().etat, Etat::Vise);
  ASSERT_TRUE(game::Gyro::Marche) << "the reader turns the camera while the aim is held";

  // Far down, far up, far to each side: the camera goes to its limits and no further.
  struct Cas {
    const char* cas;
    float tangage, lacet;
    bool pitch;  // the limit reached is the pitch's, else the yaw's
    float limite;
    bool haut;   // the limit is the range's top
  };
  for (const Cas& c : {Cas{"down", -60, 0, true, 35, true}, Cas{"up", 60, 0, true, 3, false},
                       Cas{"left", 0, 60, false, -25, false}, Cas{"right", 0, -60, false, 25, true}}) {
    SCOPED_TRACE(c.cas);
    auto angle = [&] {
      const engine::Vec3 e = camera.eulerAngles();
      return c.pitch ? Signe(e.x) : Signe(e.y);
    };
    float extreme = angle();
    for (int i = 1; i <= 60; ++i) {
      Tenu(c.tangage * static_cast<float>(i) / 60, c.lacet * static_cast<float>(i) / 60, true);
      extreme = c.haut ? std::max(extreme, angle()) : std::min(extreme, angle());
    }
    EXPECT_NEAR(extreme, c.limite, 2.0f) << "up to the limit";
    EXPECT_TRUE(c.haut ? extreme <= c.limite + 0.01f : extreme >= c.limite - 0.01f) << "never beyond: " << extreme;
    for (int i = 59; i >= 0; --i)
      Tenu(c.tangage * static_cast<float>(i) / 60, c.lacet * static_cast<float>(i) / 60, true);
  }

  // A moderate tilt down to the circles, then the release.
  for (int i = 1; i <= 20; ++i) Tenu(-0.2f * static_cast<float>(i), 0, true);
  Tenu(-4, 0, true, 10);
  Tenu(-4, 0, false);
  EXPECT_EQ(logic().etat, Etat::Air);
  EXPECT_FALSE(game::Gyro::Marche);
  ASSERT_TRUE(AttendsEtat(Etat::Fin)) << "no throw hangs";
  ASSERT_EQ(ecran().toutes.size(), 1u) << "scored on the board";
}

}  // namespace
}  // namespace game_test
