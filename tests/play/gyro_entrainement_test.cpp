// The gyroscope reader and the gyroscope-test machine outside the solo
// match: a camera in a scene named "entrainement" and a test screen of the
// tests' own, fed scripted attitudes on a phone.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/quat.h"
#include "engine/input/input.h"
#include "engine/input/input_script.h"
#include "engine/platform/app_data.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_builder.h"
#include "play/gyro.h"
#include "play/machine_test_gyro.h"
#include "profile/device_services.h"
#include "profile/progression.h"
#include "support/temp_dir.h"
#include "support/test_engine.h"

namespace game_test {
namespace {

using engine::Quat;
using engine::SceneObject;
using engine::Vec2;
using game::Gyro;
using game::MachineTestGyro;

// Stands in for the real test screen by recording what the machine reports. Verdicts are appended
// rather than overwritten, so the tests can require exactly one of them; enCours is set by hand,
// since no panel opens or closes here.
class EcranEssai final : public MachineTestGyro {
 public:
  bool TestEnCours() const override { return enCours; }
  void Lance() { RoutineTest(); }

  bool enCours = false;
  std::vector<Resultat> resultats;
  int coches = 0;

 protected:
  // A bool adds 1 or 0, so only ticks switched on are counted and clearing one never lowers the
  // count.
  void SetCheck(SceneObject*, bool on) override { coches += on; }
  void MontreResultat(Resultat r) override { resultats.push_back(r); }
};

class GyroEntrainementTest : public ::testing::Test {
 protected:
  // device is bound while the members are being initialised, so dir and te have to be declared
  // before it. The settings live in a temporary directory, so no saved verdict passes from one
  // test to the next.
  GyroEntrainementTest()
      : device(te->AddSystem<game::DeviceServices>(engine::AppData(dir.path() / "data", dir.path() / "state"))) {
    engine::InputOptions options;
    // Attitudes come from the script alone, whatever hardware the test machine has.
    options.readDevices = false;
    te->AddSystem<engine::Input>(options).SetScript(script);
    // Set before the progression is loaded and before the scene is built, so that both already
    // find a phone.
    device.identity().Set(engine::Platform::Android);
    game::Progression::Load();
    // The callback runs when scene 40 is loaded, so ecran and lecteur stay null until then. A test
    // has to load the scene before it touches either.
    te->scenes().Register(40, "entrainement", [this](engine::Engine& e) {
      SceneObject& panneau = e.CreateObject("EUI");
      ecran = &panneau.AddComponent<EcranEssai>();
      SceneObject& canvas = engine::UiBuilder::Canvas(e);
      ecran->ImageCible = &e.CreateObject("cible", &canvas);
      ecran->ImagePointeur = &e.CreateObject("pointeur", &canvas);
      engine::RectTransform::Of(*ecran->ImageCible);
      engine::RectTransform::Of(*ecran->ImagePointeur);
      SceneObject& camera = e.CreateObject("Camera");
      Gyro& g = camera.AddComponent<Gyro>();
      g.MessageGO = &panneau;
      g.EulerMinX = 0;
      g.EulerMaxX = 30;
      g.EulerMinY = 20;
      g.EulerMaxY = 20;
      lecteur = &g;
    });
  }

  // The phone upright facing the player, its top tilted toward the player
  // by `tangage` degrees (away when negative: the camera looks down).
  void Tenu(float tangage, int frames = 1) {
    // An upright phone is a turn of 90 degrees about x, so a tangage of 0 gives 90 and one of -20
    // gives 70. One frame is pushed for each step, which keeps the script level with the engine.
    engine::InputFrame f;
    f.attitude = Quat::AngleAxis(90 + tangage, {1, 0, 0});
    for (int i = 0; i < frames; ++i) {
      script->Push(f);
      te.Step();
    }
  }
  // The attitude is fed before the scene loads because the gyroscope counts as present only once
  // one has been read. The last test skips this call for exactly that reason.
  void Charge() {
    Tenu(0);
    te->LoadSceneNow(40);
    te.Step(2);
  }
  // Runs opposite to Tenu's argument: tipping the phone away, a negative tangage, raises this
  // angle.
  float Tangage() { return lecteur->transform().eulerAngles().x; }

  testing_support::TempDir dir;
  testing_support::TestEngine te;
  game::DeviceServices& device;
  std::shared_ptr<engine::InputScript> script = std::make_shared<engine::InputScript>();
  EcranEssai* ecran = nullptr;
  Gyro* lecteur = nullptr;
};

TEST_F(GyroEntrainementTest, TheCameraTurnsWithinItsLimitsWhileNoTestRuns) {
  Charge();
  ASSERT_TRUE(Gyro::gyroEnabled);
  Gyro::Marche = true;
  Tenu(0, 2);
  // The phone turns one degree a frame and is then held for 30 frames, so the camera has time to
  // settle before it is measured.
  for (float t = 0; t >= -20; t -= 1) Tenu(t);
  Tenu(-20, 30);
  const float tourne = Tangage();
  EXPECT_GT(tourne, 5);
  EXPECT_LE(tourne, 30.01f);
  // At 80 degrees the camera must rest against its limit of 30, neither passing it nor swinging
  // back, hence the check from both sides.
  for (float t = -20; t >= -80; t -= 2) Tenu(t);  // far beyond the pitch limit
  Tenu(-80, 30);
  EXPECT_LE(Tangage(), 30.01f);
  EXPECT_GT(Tangage(), 25);
  Gyro::Marche = false;
}

TEST_F(GyroEntrainementTest, ARunningTestTakesTheReadingsAndPassesOnMovement) {
  Charge();
  ecran->enCours = true;
  ecran->Lance();
  ASSERT_EQ(ecran->coches, 2);  // the gyroscope is there and switched on
  ASSERT_TRUE(MachineTestGyro::Test);
  // Taken after the test has started, so any later difference could only come from readings that
  // still reach the camera.
  const float avant = Tangage();
  for (float t = 0; t <= 10; t += 1) Tenu(t);
  EXPECT_FALSE(MachineTestGyro::Test);           // a reading moved
  EXPECT_FLOAT_EQ(Tangage(), avant);            // and the camera stayed
  // Movement clears Test at once, but the verdict is looked for only after a further 3.1 s.
  te.RunSeconds(3.1);
  ASSERT_EQ(ecran->resultats.size(), 1u);
  EXPECT_EQ(ecran->resultats[0], MachineTestGyro::Resultat::Valide);
  EXPECT_TRUE(game::Progression::TestGyroOk);
  EXPECT_EQ(device.store().GetInt("testGyro"), 1);
  Gyro::Marche = false;
}

TEST_F(GyroEntrainementTest, AStillPhoneFails) {
  Charge();
  ecran->enCours = true;
  ecran->Lance();
  // The same attitude a hundred times over: readings do arrive, but none differs from the last,
  // which is a failure and not a missing gyroscope.
  Tenu(0, 100);
  ASSERT_EQ(ecran->resultats.size(), 1u);
  EXPECT_EQ(ecran->resultats[0], MachineTestGyro::Resultat::Fixe);
  EXPECT_FALSE(game::Progression::UseGyro);
  EXPECT_EQ(device.store().GetInt("testGyro"), 0);
  Gyro::Marche = false;
}

TEST_F(GyroEntrainementTest, WithoutAGyroscopeTheTestSaysSoAtOnce) {
  te->LoadSceneNow(40);  // no attitude ever read: no gyroscope
  te.Step(2);
  // No step follows, so the verdict has to be given inside this call. Neither tick is set, against
  // two when a gyroscope is found.
  ecran->Lance();
  EXPECT_EQ(ecran->coches, 0);
  ASSERT_EQ(ecran->resultats.size(), 1u);
  EXPECT_EQ(ecran->resultats[0], MachineTestGyro::Resultat::Indisponible);
  EXPECT_FALSE(game::Progression::UseGyro);
  // Marche is static and outlives the scene, so it is cleared even in a test that never sets it.
  Gyro::Marche = false;
}

}  // namespace
}  // namespace game_test
