// The pause menu, the control-mode choice and the gyroscope test.
#include <gtest/gtest.h>

#include <functional>

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_system.h"
#include "panneau_fixture.h"
#include "play/play_main.h"

namespace game_test {
namespace {

using game::Message;
using game::Progression;

// Stands in for the gyroscope reader: while the panel's test listens and
// the reader runs, each frame's reading goes to the panel.
class LecteurFactice : public engine::Component {
 public:
  // Gives the reading for a frame number; the numbers count from 0 at the first frame the test
  // listens.
  std::function<engine::Vec2(int)> lecture;
  engine::Ref<Message> panneau;
  int images = 0;

 protected:
  void Update() override {
    // Frames outside a running test are skipped without being counted, so the readings do not
    // depend on how long the menus were open before.
    if (!Message::TestGyro || !game::Gyro::Marche || !panneau) return;
    game::Gyro::TestGyro = lecture(images++);
    panneau->UpdateTest(game::Gyro::TestGyro);
  }
};

// Opens the panel in a scene and presses its buttons by calling their handlers. Affichage holds
// the number of the screen shown, which is how the tests follow the path from one screen to the
// next. Game time stops during the pause, so RunSeconds and Step advance real time there.
class PauseTest : public PanneauFixture {
 protected:
  // A phone whose gyroscope exists; the reading of each frame from `f`.
  void Gyroscope(std::function<engine::Vec2(int)> f) {
    // The scripted orientation is what makes a gyroscope exist; a test that leaves out this helper
    // plays on a phone without one. Call it after Ouvre, since it keeps a reference to the panel.
    te->AddSystem<engine::Input>(engine::InputOptions{false, false, false}).gyro().SetScripted(engine::Quat());
    lecteur = &eng().CreateObject("Lecteur").AddComponent<LecteurFactice>();
    lecteur->lecture = std::move(f);
    lecteur->panneau = &m();
  }
  engine::Ref<LecteurFactice> lecteur;
};

TEST_F(PauseTest, PauseStopsPlayAndRestoresTheMessageItInterrupted) {
  Ouvre();
  SceneObject& ecran = *principal().can;
  SceneObject& visible = eng().CreateObject("Score", &ecran);
  SceneObject& cache = eng().CreateObject("Badge", &ecran);
  // Inactive before the pause, so it must stay inactive afterwards: resuming restores what the
  // pause hid and does not switch on every child.
  cache.SetActive(false);
  m().Affiche("Defaite");
  const Vec3 coch = Principal::bec->transform().position();

  m().SwitchPause();
  EXPECT_TRUE(Message::Pause);
  EXPECT_EQ(eng().time().timeScale, 0);
  EXPECT_FALSE(principal().CameraPlan->GetComponent<engine::Camera>()->enabled());
  EXPECT_FALSE(visible.activeSelf());
  EXPECT_EQ(m().Affichage, 1);
  EXPECT_TRUE(log.Contains("Switch Pause => CacheAffichage: 8"));
  const double avant = eng().time().time;
  // Two seconds of real time pass while the time scale is 0; neither the game clock nor the jack
  // may move.
  te.RunSeconds(2);
  EXPECT_EQ(eng().time().time, avant);  // game time stands still
  EXPECT_EQ(Principal::bec->transform().position(), coch);

  m().SwitchPause();
  EXPECT_FALSE(Message::Pause);
  EXPECT_EQ(eng().time().timeScale, 1);
  EXPECT_TRUE(principal().CameraPlan->GetComponent<engine::Camera>()->enabled());
  EXPECT_TRUE(visible.activeSelf());
  EXPECT_FALSE(cache.activeSelf());
  EXPECT_EQ(m().Affichage, 8);
  EXPECT_EQ(Label(11), "Ok");
  // An entry left here would be carried into the next pause.
  EXPECT_TRUE(m().CachePause.empty());
}

TEST_F(PauseTest, AVictoryInterruptedByThePauseComesBackAsTheStabilityReport) {
  Ouvre();
  Principal::ScoreBlanc = 13;
  m().Affiche("Victoire");
  m().SwitchPause();
  m().SwitchPause();
  // The interrupted victory does not return to its own screen: resuming shows number 17, whereas
  // the defeat above returns to its own number 8.
  EXPECT_EQ(m().Affichage, 17);
}

TEST_F(PauseTest, SettingsFollowTheProfile) {
  Ouvre();
  Progression::SetVibrations(true);
  Progression::SetJaugeCigale(0.25f);
  m().SwitchPause();
  auto* check = W(7)->GetComponent<engine::UiImage>();
  EXPECT_EQ(check->sprite(), m().CheckOn);
  m().RetourVibrations();
  EXPECT_FALSE(Progression::Vibrations);
  EXPECT_EQ(check->sprite(), m().CheckOff);
  auto* cigales = W(37)->transform().GetChild(0)->object().GetComponent<engine::Slider>();
  EXPECT_FLOAT_EQ(cigales->value(), 0.25f);
  // Setting the value goes through the slider's change notification, which writes to the profile.
  cigales->SetValue(0.75f);  // the player drags it
  EXPECT_FLOAT_EQ(Progression::JaugeCigale, 0.75f);
}

TEST_F(PauseTest, TheDemonstrationsPlayInRealTimeDuringThePause) {
  Ouvre();
  game::PlayMain& demo = *principal().GetComponent<game::PlayMain>();
  m().SwitchPause();
  EXPECT_FALSE(demo.afficheTactile);  // the pause menu stops them, after one more picture
  // Lets the stopped loops take their last step and end. Otherwise they would run on beside the
  // new ones and the counts below would double.
  te.Step(2, 1.0 / 24);
  m().RetourBoutonMode();
  EXPECT_EQ(m().Affichage, 16);
  EXPECT_TRUE(demo.afficheTactile);
  EXPECT_TRUE(demo.afficheGyro);
  EXPECT_EQ(eng().time().timeScale, 0);
  // At 24 pictures a second, six frames of 1/24 s give index 6 with the time scale still 0, so the
  // loops run on real time.
  te.Step(6, 1.0 / 24);
  EXPECT_EQ(demo.indexTactile, 6);
  EXPECT_EQ(demo.indexGyro, 6);
  const auto* image = demo.Ui_tactile->GetComponent<engine::UiImage>();
  EXPECT_EQ(image->sprite(), demo.imgTactile[6]);
  // The touch option is ticked for touch control.
  EXPECT_EQ(W(29)->transform().GetChild(2)->object().GetComponent<engine::UiImage>()->sprite(), m().CheckOn);
  // Shown again before the last step of the loops it stopped, the choice
  // adds a second routine to each: the pictures go twice as fast.
  m().RetourTactile();
  m().RetourBoutonMode();
  // Two routines over three frames advance the index 3 * 2 = 6 times.
  te.Step(3, 1.0 / 24);
  EXPECT_EQ(demo.indexTactile, 6);
  m().RetourTactile();
  EXPECT_EQ(m().Affichage, 1);
  EXPECT_FALSE(Progression::UseGyro);
  EXPECT_EQ(Texte(16), "Tactile");
}

TEST_F(PauseTest, AStillPhoneFailsTheTestInThreeSecondsOfRealTime) {
  Ouvre();
  // The reading is not zero but it never changes; the test looks for a change, not for a value.
  Gyroscope([](int) { return engine::Vec2{0.5f, -0.25f}; });
  m().SwitchPause();
  m().RetourGyro();
  EXPECT_EQ(m().Affichage, 11);
  EXPECT_TRUE(Message::TestGyro);
  EXPECT_TRUE(game::Gyro::Marche);
  EXPECT_TRUE(m().DispoOk);
  EXPECT_TRUE(m().EnabledOk);
  EXPECT_TRUE(Message::Test);
  EXPECT_TRUE(Progression::UseGyro);  // in memory during the test
  // 2.9 s is still inside the test and 0.2 s more goes past its end at 3 s.
  te.RunSeconds(2.9);
  EXPECT_EQ(m().Affichage, 11);
  te.RunSeconds(0.2);
  EXPECT_EQ(m().Affichage, 14);
  EXPECT_EQ(Texte(12), "Aucun mouvement");
  EXPECT_FALSE(Progression::UseGyro);
  EXPECT_FALSE(Progression::TestGyroOk);
  m().RetourNon();
  EXPECT_EQ(m().Affichage, 1);
  EXPECT_FALSE(Message::TestGyro);
}

TEST_F(PauseTest, AMovingPhonePassesAndTheChoiceIsThenImmediate) {
  Ouvre();
  // The horizontal reading steps through 0, 0.01, 0.02, 0.03, 0.04 and starts over, so it differs
  // from one frame to the next.
  Gyroscope([](int i) { return engine::Vec2{0.01f * (i % 5), 0.02f}; });
  m().SwitchPause();
  m().RetourGyro();
  te.RunSeconds(1);
  // Movement clears this flag early, yet the result waits for the full three seconds: 1 + 2.1 =
  // 3.1 s.
  EXPECT_FALSE(Message::Test);
  // The pointer drifts toward the reading and stays within its range.
  const float H = eng().screen().size().y;
  const engine::Vec2 p = engine::RectTransform::Of(*m().ImagePointeur).anchoredPosition();
  EXPECT_GT(p.x, 0);
  EXPECT_LE(p.x, 0.07f * H);
  te.RunSeconds(2.1);
  EXPECT_EQ(m().Affichage, 15);
  EXPECT_EQ(Texte(12), "Tout fonctionne");
  EXPECT_TRUE(Progression::UseGyro);
  EXPECT_TRUE(Progression::TestGyroOk);
  m().RetourNon();
  EXPECT_EQ(store().GetInt("useGyro"), 1);
  m().RetourBoutonMode();
  // Emptied so that the check below concerns this second choice and not the first test.
  log.Clear();
  m().RetourGyro();
  EXPECT_EQ(m().Affichage, 1);  // no second test
  EXPECT_FALSE(log.Contains("RetourTestGyro"));
  EXPECT_EQ(Texte(16), "Gyroscope");
  ASSERT_TRUE(m().GyroGO);
  // The choice must also reach the aiming camera, which keeps its own copy of the setting.
  EXPECT_TRUE(m().GyroGO->GetComponent<game::CameraCible>()->useGyro);
  m().RetourBoutonMode();
  m().RetourTactile();
  EXPECT_FALSE(m().GyroGO->GetComponent<game::CameraCible>()->useGyro);
}

TEST_F(PauseTest, WithoutAGyroscopeTheTestFailsAtOnce) {
  Ouvre();
  m().SwitchPause();
  m().RetourGyro();
  // No time has been run since the button, so the failure screen comes from the press itself.
  EXPECT_EQ(m().Affichage, 12);
  EXPECT_EQ(Texte(12), "Aucun gyroscope trouvé");
  EXPECT_FALSE(Progression::UseGyro);
  EXPECT_FALSE(Progression::TestGyroOk);
}

TEST_F(PauseTest, LeavingARunningTestLetsItFinish) {
  Ouvre();
  Gyroscope([](int) { return engine::Vec2{}; });
  m().SwitchPause();
  m().RetourGyro();
  te.RunSeconds(1);
  m().RetourNon();
  EXPECT_EQ(m().Affichage, 1);
  EXPECT_EQ(Texte(16), "Gyroscope");  // the profile holds gyroscope control in memory
  // Leaving the screen does not stop the countdown: at 3.1 s the result replaces the pause menu
  // and the choice in memory is undone.
  te.RunSeconds(2.1);
  EXPECT_EQ(m().Affichage, 14);
  EXPECT_FALSE(Progression::TestGyroOk);
}

}  // namespace
}  // namespace game_test
