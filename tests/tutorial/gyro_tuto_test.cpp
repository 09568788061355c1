// The tutorial's tilt reader and gyroscope test on a phone, fed scripted
// attitudes: the target camera turned within its limits, the readings
// handed to the test instead while it runs, each outcome of the test with
// its texts, stored values and what follows.
#include "tutorial/gyro_tuto.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/quat.h"
#include "engine/input/input.h"
#include "engine/platform/platform_identity.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "jeu_tuto_fixture.h"
#include "play/gyro.h"
#include "play/machine_test_gyro.h"
#include "support/play/telephone_scripte.h"

namespace game_test {
namespace {

using engine::Quat;
using game::GyroTuto;
using game::Progression;

class GyroTutoTest : public JeuTutoFixture {
 protected:
  GyroTutoTest() {
    device.identity().Set(engine::Platform::Android);
    GyroTuto::Test = GyroTuto::MarcheTuto = false;
    game::Gyro::Marche = game::Gyro::gyroEnabled = false;
  }

  void Tenu(float tangage, float lacet = 0, int frames = 1) {
    engine::InputFrame f;
    f.attitude = AttitudeTelephone(tangage, lacet);
    Pousse(f, frames);
  }
  engine::Gyroscope& Appareil() { return eng().GetSystem<engine::Input>()->gyro(); }
  engine::Transform& Camera() { return eng().Find("CameraCible")->transform(); }
  GyroTuto& Lecteur() { return *eng().Find("CameraCible")->GetComponent<GyroTuto>(); }
  static float Signe(float d) { return d > 180 ? d - 360 : d; }

  // The first chapter with a choice of control offered, tilt chosen before
  // any test has passed.
  void ChoisitGyro() {
    Demarre(true);
    Progression::TestGyroOk = false;
    messages().SetSeqence(2);
    messages().LanceSequence(false);
  }
  // The test's outcome text, once shown.
  engine::SceneObject* Resultat(const std::string& texte) {
    for (engine::Transform* t : messages().Can->transform().children()) {
      const auto* x = t->object().GetComponent<engine::Text>();
      if (x && x->text() == texte && t->object().activeInHierarchy()) return &t->object();
    }
    return nullptr;
  }
  const engine::Sprite* Coche(const MessagesTuto::Objet& o) {
    return o->GetComponent<engine::UiImage>()->sprite().get();
  }
};

// Each change is measured from the attitude the phone held the frame before,
// with the camera set to (pitch, yaw) just then; a step that would carry the
// camera out of 3..35 in pitch or -25..25 in yaw is dropped whole.
TEST_F(GyroTutoTest, TheReaderTurnsTheCameraOnlyByStepsThatStayWithinItsLimits) {
  Tenu(0);
  Demarre(true);
  const float k = 22.0f / 30.0f;  // the share of a step the camera takes in one frame
  const struct {
    const char* cas;
    float pitch, yaw;  // the camera before the step
    float tangage, lacet;  // the phone's step: toward the player, to the left
    float dPitch, dYaw;  // the camera's turn
  } kCas[] = {
      {"down, inside", 15, 0, 5, 0, -5 * k, 0},
      {"up, inside", 15, 0, -5, 0, 5 * k, 0},
      {"up past the top", 32, 0, -5, 0, 0, 0},
      {"down past the bottom", 6, 0, 5, 0, 0, 0},
      {"down from above the top", 37, 0, 3, 0, -3 * k, 0},
      {"right past the right", 4, 22, 0, -5, 0, 0},
      {"right, inside", 4, 10, 0, -5, 0, 5 * k},
      {"left across straight ahead", 4, 3, 0, 6, 0, -6 * k},
      {"left past the left", 4, 338, 0, 6, 0, 0},
      {"left, inside the left half", 4, 350, 0, 6, 0, -6 * k},
      {"right across straight ahead", 4, 357, 0, -6, 0, 6 * k},
  };
  for (const auto& c : kCas) {
    SCOPED_TRACE(c.cas);
    GyroTuto::MarcheTuto = true;
    Tenu(0, 0, 3);
    Camera().SetRotation(Quat::Euler(c.pitch, c.yaw, 0));
    Tenu(c.tangage, c.lacet);
    const engine::Vec3 e = Camera().eulerAngles();
    EXPECT_NEAR(Signe(e.x) - Signe(c.pitch), c.dPitch, 0.05f);
    EXPECT_NEAR(Signe(e.y) - Signe(c.yaw), c.dYaw, 0.05f);
    Tenu(0, 0, 3);
  }
}

// Only the tutorial's own flags start it, and while its test runs the
// readings reach the test and the camera stays still.
TEST_F(GyroTutoTest, TheReaderFollowsOnlyTheTutorialsFlags) {
  Tenu(0);
  Demarre(true);
  const Quat depart = Quat::Euler(15, 0, 0);
  struct Cas {
    const char* cas;
    bool marche, test, autres;
    bool tourne;
  };
  for (const Cas& c : {Cas{"stopped, the other readers' flags set", false, false, true, false},
                       Cas{"running, the other readers' flags clear", true, false, false, true},
                       Cas{"running, the other screens' tests set", true, false, true, true},
                       Cas{"running for the test", true, true, false, false}}) {
    SCOPED_TRACE(c.cas);
    GyroTuto::MarcheTuto = c.marche;
    GyroTuto::Test = c.test;
    game::Gyro::Marche = game::Gyro::gyroEnabled = game::MachineTestGyro::Test = c.autres;
    Tenu(0, 0, 3);
    Camera().SetRotation(depart);
    GyroTuto::TestGyroTuto = {};
    Tenu(-4, 0);
    EXPECT_EQ(Quat::Angle(Camera().rotation(), depart) > 1, c.tourne);
    EXPECT_NEAR(GyroTuto::TestGyroTuto.x, c.test ? 4 : 0, 0.01f) << "the reading handed to the test";
  }
}

// Where the horizontal heading is undefined (the phone flat), the
// calibration is none, and the reader still starts.
TEST_F(GyroTutoTest, AFlatPhoneCalibratesToNothing) {
  Demarre(true);
  engine::InputFrame f;
  f.attitude = Quat::Identity();
  Pousse(f, 1);
  Lecteur().Lance();
  EXPECT_TRUE(GyroTuto::gyroEnabled);
  EXPECT_EQ(Lecteur().calibration, Quat::Identity());
}

TEST_F(GyroTutoTest, EachOutcomeShowsItsTextStoresTheChoiceAndLeadsOn) {
  const struct {
    const char* cas;
    Capteur appareil;
    const char* texte;
    bool ok;
    double avant;  // seconds before the outcome shows
  } kCas[] = {
      {"no gyroscope", Capteur::Aucun, "Indisponible", false, 0},
      {"a gyroscope that stays off", Capteur::Eteint, "Eteint", false, 0},
      {"held still", Capteur::Immobile, "Aucun mouvement", false, 3},
      {"moved", Capteur::Bouge, "Ok", true, 3},
  };
  for (const auto& c : kCas) {
    SCOPED_TRACE(c.cas);
    store().SetInt("useGyro", 1);
    store().SetInt("testGyro", 1);
    if (c.appareil != Capteur::Aucun) Tenu(0);
    Appareil().SetScriptedOff(c.appareil == Capteur::Eteint);
    ChoisitGyro();
    log.Clear();
    EXPECT_EQ(messages().Affichage, MessagesTuto::kAucun) << "the panel is closed";
    EXPECT_TRUE(messages().TestAffiche());
    const bool dispo = c.appareil != Capteur::Aucun, allume = dispo && c.appareil != Capteur::Eteint;
    EXPECT_EQ(Coche(messages().ImageDisponible), (dispo ? messages().CheckOn : messages().CheckOff).get());
    EXPECT_EQ(Coche(messages().ImageEnabled), (allume ? messages().CheckOn : messages().CheckOff).get());
    if (c.avant > 0) {
      EXPECT_TRUE(GyroTuto::Test) << "the readings go to the test";
      // Just before the wait ends, no outcome yet.
      for (int i = 0; i < 85; ++i) Tenu(c.appareil == Capteur::Bouge && i > 2 ? static_cast<float>(i) : 0);
      EXPECT_EQ(Resultat(c.texte), nullptr);
      ASSERT_TRUE(te.RunUntil([&] { return Resultat(c.texte) != nullptr; }, 10));
    }
    ASSERT_NE(Resultat(c.texte), nullptr) << "shown at once when nothing is to wait for";
    EXPECT_FALSE(GyroTuto::MarcheTuto) << "the reader stops with the test";
    EXPECT_EQ(store().GetInt("useGyro"), c.ok ? 1 : 0);
    EXPECT_EQ(store().GetInt("testGyro"), c.ok ? 1 : 0);
    EXPECT_EQ(Progression::TestGyroOk, c.ok);

    // The outcome shows 2 s, then the chapter starts by tilting, or the
    // control choice comes back.
    te.RunSeconds(1.9);
    EXPECT_NE(Resultat(c.texte), nullptr);
    te.RunSeconds(0.2);
    EXPECT_EQ(Resultat(c.texte), nullptr);
    EXPECT_FALSE(messages().TestAffiche());
    EXPECT_FALSE(GyroTuto::Test);
    for (const auto& w : messages().UiGyro) EXPECT_FALSE(w && w->activeSelf()) << "the test's widgets are hidden";
    if (c.ok) {
      EXPECT_EQ(principal().Etape, 9);
      EXPECT_TRUE(PrincipalTuto::UseGyro);
    } else {
      EXPECT_EQ(messages().Affichage, MessagesTuto::kIndisponible);
      EXPECT_FALSE(PrincipalTuto::UseGyro);
    }
  }
}

// The first reading is only the reference; the pointer then follows the
// readings, never further than 0.07 H from the target on either axis.
TEST_F(GyroTutoTest, ThePointerStartsStillAndStaysByTheTarget) {
  Tenu(0);
  ChoisitGyro();
  const float H = eng().screen().size().y;
  const engine::Vec2 cible = engine::RectTransform::Of(*messages().ImageCible).anchoredPosition();
  auto pointeur = [&] { return engine::RectTransform::Of(*messages().ImagePointeur).anchoredPosition(); };
  Tenu(20, 20, 2);  // the first reading taken is only the reference
  EXPECT_EQ(pointeur(), cible);
  EXPECT_TRUE(game::MachineTestGyro::Test);
  for (int i = 0; i < 60; ++i) {
    Tenu(20 + static_cast<float>(i % 7) * 40, -20 - static_cast<float>(i % 5) * 50);
    const engine::Vec2 p = pointeur();
    ASSERT_LE(std::abs(p.x - cible.x), 0.07f * H + 1e-3f);
    ASSERT_LE(std::abs(p.y - cible.y), 0.07f * H + 1e-3f);
  }
  EXPECT_FALSE(game::MachineTestGyro::Test) << "the readings moved";
  EXPECT_NE(pointeur(), cible);
}

// The 3 s wait for movement runs in real time, the outcome's 2 s in game
// time: with game time stopped the wait still ends and the outcome stays.
TEST_F(GyroTutoTest, TheWaitRunsInRealTimeAndTheOutcomeInGameTime) {
  Tenu(0);
  ChoisitGyro();
  eng().time().timeScale = 0;
  Tenu(0, 0, 95);
  EXPECT_NE(Resultat("Aucun mouvement"), nullptr);
  te.RunSeconds(3);
  EXPECT_NE(Resultat("Aucun mouvement"), nullptr);
  eng().time().timeScale = 1;
  te.RunSeconds(2.1);
  EXPECT_EQ(Resultat("Aucun mouvement"), nullptr);
  EXPECT_EQ(messages().Affichage, MessagesTuto::kIndisponible);
}

// While the test runs, a press on the court opens no aim; a retry builds
// its widgets afresh instead of leaving the last ones behind.
TEST_F(GyroTutoTest, TheTestIgnoresThePlayerAndARetryReplacesItsWidgets) {
  Tenu(0);
  ChoisitGyro();
  const std::size_t widgets = messages().Can->transform().childCount();
  Souris(Ecran(Sol(0, 5)), true, kApresZoom);
  Souris(Ecran(Sol(0, 5)), false);
  EXPECT_FALSE(CamCibleTuto::Vise) << "no aim under the test";
  Tenu(0, 0, 170);
  ASSERT_EQ(messages().Affichage, MessagesTuto::kIndisponible);
  messages().LanceSequence(false);
  te.Step();
  EXPECT_EQ(messages().Can->transform().childCount(), widgets);
}

}  // namespace
}  // namespace game_test
