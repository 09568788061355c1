// The training pause menu played with clicks on its real buttons, and its
// gyroscope test fed scripted attitudes on a phone: the settings stored at
// once, the control choice, each outcome of the test in real time while
// game time stands still, and the ways out of the pause.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "ecran_fixture.h"
#include "engine/core/quat.h"
#include "engine/input/input.h"
#include "engine/input/input_script.h"
#include "engine/platform/platform_identity.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_image.h"
#include "play/gyro.h"
#include "play/machine_test_gyro.h"
#include "profile/progression.h"
#include "support/play/telephone_scripte.h"
#include "training/e_cam_cible.h"
#include "training/test_gyro_entrainement.h"

namespace game_test {
namespace {

using engine::Quat;
using engine::Vec2;
using game::Progression;

class PauseEntrainementTest : public EcranFixture {
 protected:
  PauseEntrainementTest() {
    engine::InputOptions options;
    options.readDevices = false;
    eng().AddSystem<engine::Input>(options).SetScript(script);
    device.identity().Set(engine::Platform::Android);
    EUI::TestGyro = false;
    game::Gyro::Marche = false;
  }

  void Tenu(float tangage, int frames = 1) {
    engine::InputFrame f;
    f.attitude = AttitudeTelephone(tangage);
    for (int i = 0; i < frames; ++i) {
      script->Push(f);
      te.Step();
    }
  }
  engine::Gyroscope& Appareil() { return eng().GetSystem<engine::Input>()->gyro(); }

  SceneObject* DeLaPause(int i) { return Sous(Partie(EUI::kPause), i); }
  SceneObject* DuChoix(int i) { return Sous(DeLaPause(EUI::kChoix), i); }
  const engine::Sprite* Image(SceneObject* o) { return o->GetComponent<engine::UiImage>()->sprite().get(); }
  std::string Controle() { return TexteDe(Sous(DeLaPause(EUI::kControle), 0)); }
  // The outcome text, while it shows.
  std::string Retour() {
    auto* test = eng().FindComponent<game::TestGyroEntrainement>();
    return test->retour ? TexteDe(test->retour.get()) : std::string();
  }

  // A shooting trial started from the menu, paused once its ball is laid out.
  void EnPause() {
    Ouvre();
    ASSERT_TRUE(Clique(DuMenu(EUI::kEpreuve1)));
    ASSERT_TRUE(AttendsRepos());
    ASSERT_TRUE(Clique(Partie(EUI::kBoutonPause)));
    ASSERT_EQ(eng().time().timeScale, 0);
  }
  void ExpectMenuPause() {
    for (int i = 0; i <= EUI::kTuto; ++i) EXPECT_TRUE(Visible(DeLaPause(i))) << "pause child " << i;
    EXPECT_FALSE(Visible(DeLaPause(EUI::kChoix)));
  }

  std::shared_ptr<engine::InputScript> script = std::make_shared<engine::InputScript>();
};

TEST_F(PauseEntrainementTest, TheSliderAndTheBoxAreStoredAtOnce) {
  store().SetInt("Vibr", 1);
  EnPause();
  ExpectMenuPause();
  DeLaPause(EUI::kCigales)->GetComponent<engine::Slider>()->SetValue(0.25f);
  EXPECT_FLOAT_EQ(store().GetFloat("JaugeCigale"), 0.25f);
  EXPECT_FLOAT_EQ(Progression::JaugeCigale, 0.25f);
  for (const bool vibre : {false, true}) {
    ASSERT_TRUE(Clique(DeLaPause(EUI::kVibration)));
    EXPECT_EQ(store().GetInt("Vibr"), vibre ? 1 : 0);
    EXPECT_EQ(Image(DeLaPause(EUI::kVibration)), (vibre ? ui().checkOn : ui().checkOff).get());
  }
  EXPECT_EQ(eng().time().timeScale, 0) << "the settings leave the pause as it is";
}

// Touch, and tilt once a test has passed, switch at once and leave the
// stored test result alone; continue then resumes the trial where it stood.
TEST_F(PauseEntrainementTest, TheControlChoiceSwitchesAndContinueResumesTheTrial) {
  store().SetInt("testGyro", 1);
  EnPause();
  const Etat avant = ELogic::Etat::Avant;
  auto& camera = *ui().CamCible->GetComponent<game::ECamCible>();
  EXPECT_EQ(Controle(), "Tactile");
  const struct {
    int bouton;
    bool gyro;
    const char* label;
  } kCas[] = {{EUI::kBoutonGyro, true, "Gyroscope"}, {EUI::kBoutonTactile, false, "Tactile"}};
  for (const auto& c : kCas) {
    SCOPED_TRACE(c.label);
    ASSERT_TRUE(Clique(DeLaPause(EUI::kControle)));
    EXPECT_TRUE(log.Contains("RetourBoutonTactile"));
    for (int i = 0; i <= EUI::kTuto; ++i) EXPECT_FALSE(Visible(DeLaPause(i))) << "pause child " << i;
    for (int i = 0; i < EUI::kEnfantsChoix; ++i) {
      const bool montre = i == EUI::kFondGyro || i == EUI::kCadreGyro || i == EUI::kBoutonTactile || i == EUI::kBoutonGyro;
      EXPECT_EQ(Visible(DuChoix(i)), montre) << "choice child " << i;
    }
    EXPECT_EQ(Image(Sous(DuChoix(EUI::kBoutonGyro), 2)), (Progression::UseGyro ? ui().checkOn : ui().checkOff).get());
    ASSERT_TRUE(Clique(DuChoix(c.bouton)));
    ExpectMenuPause();
    EXPECT_EQ(store().GetInt("useGyro"), c.gyro ? 1 : 0);
    EXPECT_EQ(store().GetInt("testGyro"), 1);
    EXPECT_EQ(camera.useGyro, c.gyro);
    EXPECT_EQ(Controle(), c.label);
  }
  ASSERT_TRUE(Clique(DeLaPause(EUI::kContinuer)));
  EXPECT_EQ(logic().etat, avant);
  EXPECT_EQ(eng().time().timeScale, 1);
  EXPECT_TRUE(Visible(Partie(EUI::kCompteur)));
}

TEST_F(PauseEntrainementTest, EachOutcomeOfTheTestShowsForTwoSecondsOfRealTime) {
  const struct {
    const char* cas;
    Capteur appareil;
    const char* texte;
    bool ok;
  } kCas[] = {
      {"no gyroscope", Capteur::Aucun, "Aucun gyroscope trouvé", false},
      {"a gyroscope that stays off", Capteur::Eteint, "Allumez votre gyroscope", false},
      {"held still", Capteur::Immobile, "Aucun mouvement", false},
      {"moved", Capteur::Bouge, "Tout fonctionne", true},
  };
  for (const auto& c : kCas) {
    SCOPED_TRACE(c.cas);
    store().SetInt("useGyro", 1);
    store().SetInt("testGyro", 0);
    if (c.appareil != Capteur::Aucun) Tenu(0);
    Appareil().SetScriptedOff(c.appareil == Capteur::Eteint);
    EnPause();
    ASSERT_TRUE(Clique(DeLaPause(EUI::kControle)));
    ASSERT_TRUE(Clique(DuChoix(EUI::kBoutonGyro)));
    EXPECT_FALSE(Visible(DuChoix(EUI::kBoutonGyro)));
    EXPECT_TRUE(Visible(DuChoix(EUI::kFondGyro)));
    const bool attend = c.appareil == Capteur::Immobile || c.appareil == Capteur::Bouge;
    if (attend) {
      EXPECT_TRUE(EUI::TestGyro);
      EXPECT_TRUE(Visible(DuChoix(EUI::kTextBougez)));
      for (int i = 0; i < 80; ++i) Tenu(c.appareil == Capteur::Bouge && i > 2 ? static_cast<float>(i) * 0.2f : 0);
      EXPECT_EQ(Retour(), "") << "the wait runs 3 s of real time, the game standing still";
      ASSERT_TRUE(te.RunUntil([&] { return !Retour().empty(); }, 12));
    }
    EXPECT_EQ(Retour(), c.texte);
    EXPECT_FALSE(EUI::TestGyro);
    EXPECT_FALSE(game::Gyro::Marche);
    EXPECT_EQ(store().GetInt("useGyro"), c.ok ? 1 : 0);
    EXPECT_EQ(store().GetInt("testGyro"), c.ok ? 1 : 0);
    te.RunSeconds(1.9);
    EXPECT_EQ(Retour(), c.texte);
    te.RunSeconds(0.2);
    EXPECT_EQ(Retour(), "");
    ExpectMenuPause();
    EXPECT_EQ(Controle(), c.ok ? "Gyroscope" : "Tactile");
    EXPECT_EQ(ui().CamCible->GetComponent<game::ECamCible>()->useGyro, c.ok);
    EXPECT_EQ(eng().time().timeScale, 0);
  }
}

// The first reading only sets the reference; the pointer then stays within
// 0.07 H of the target on both axes however far the phone turns.
TEST_F(PauseEntrainementTest, ThePointerStartsStillAndStaysByTheTarget) {
  Tenu(0);
  EnPause();
  ASSERT_TRUE(Clique(DeLaPause(EUI::kControle)));
  ASSERT_TRUE(Clique(DuChoix(EUI::kBoutonGyro)));
  const float H = eng().screen().size().y;
  const Vec2 cible = Position(DuChoix(EUI::kImageCible));
  Tenu(0, 2);  // readings equal to the first: no movement
  EXPECT_EQ(Position(DuChoix(EUI::kImagePointeur)), cible);
  EXPECT_TRUE(game::MachineTestGyro::Test);
  for (int i = 0; i < 40; ++i) {
    Tenu(static_cast<float>(i % 6) * 35);
    const Vec2 p = Position(DuChoix(EUI::kImagePointeur));
    ASSERT_LE(std::abs(p.x - cible.x), 0.07f * H + 1e-3f);
    ASSERT_LE(std::abs(p.y - cible.y), 0.07f * H + 1e-3f);
  }
  EXPECT_NE(Position(DuChoix(EUI::kImagePointeur)), cible);
}

// A test left running when the scene was left sets no flag in the next
// visit: with tilt aiming, the reader turns the aiming camera.
TEST_F(PauseEntrainementTest, ATestLeftRunningInAnEarlierVisitLeavesNoFlag) {
  store().SetInt("useGyro", 1);
  store().SetInt("testGyro", 1);
  EUI::TestGyro = true;
  game::MachineTestGyro::Test = true;
  Tenu(0);
  Ouvre();
  EXPECT_FALSE(EUI::TestGyro);
  EXPECT_FALSE(game::MachineTestGyro::Test);
  engine::Transform& camera = ui().CamCible->transform();
  camera.SetRotation(Quat::Euler(15, 0, 0));
  game::Gyro::Marche = true;
  Tenu(0, 2);
  Tenu(-4, 3);
  EXPECT_GT(Quat::Angle(camera.rotation(), Quat::Euler(15, 0, 0)), 2);
}

}  // namespace
}  // namespace game_test
