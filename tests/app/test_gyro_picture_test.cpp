// The gyroscope tests of the tutorial and of the training pause menu drawn
// on a headless phone-sized window in landscape and portrait, fed scripted
// attitudes: each test running and each of its outcomes, and the training
// pause menu with its control choice. Written beside the test executable as
// "test_gyro_<scene>_<width>x<height>_<view>.png" to be looked at, and
// checked for texts inside their boxes and every part on the screen.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "engine/core/engine.h"
#include "engine/core/quat.h"
#include "engine/input/input.h"
#include "engine/platform/platform_identity.h"
#include "engine/platform/png_file.h"
#include "joueur_solo.h"
#include "play/widgets.h"
#include "profile/fader.h"
#include "profile/progression.h"
#include "support/play/telephone_scripte.h"
#include "texte_lisible.h"
#include "training/eui.h"
#include "training/scene_entrainement.h"
#include "tutorial/messages_tuto.h"
#include "tutorial/scene_tuto.h"

namespace app {
namespace {

using game::EUI;
using Taille = std::pair<int, int>;

class TestGyroPictureTest : public ::testing::TestWithParam<Taille> {
 protected:
  void SetUp() override {
    const auto [w, h] = GetParam();
    j = std::make_unique<JoueurSolo>(w, h, true);
    j->device.identity().Set(engine::Platform::Android);
  }
  // The phone held still, or turning a little more each frame.
  void Tenu(int frames, bool bouge) {
    for (int i = 0; i < frames; ++i) {
      engine::InputFrame f;
      f.attitude = game_test::AttitudeTelephone(bouge ? static_cast<float>(tours_++) : 0);
      j->script->Push(f);
      j->te.Step();
    }
  }
  engine::Gyroscope& Appareil() { return j->eng().GetSystem<engine::Input>()->gyro(); }
  void Photo(const std::string& scene, const std::string& vue, engine::SceneObject& canvas) {
    const auto [w, h] = GetParam();
    EXPECT_TRUE(engine::PngFile::Write(
        "test_gyro_" + scene + "_" + std::to_string(w) + "x" + std::to_string(h) + "_" + vue + ".png", j->Capture()));
    ExpectLisible(canvas, {0, 0, static_cast<float>(w), static_cast<float>(h)});
  }

  // The four devices a test meets, in the order they can be played.
  struct Cas {
    const char* nom;
    bool present, eteint, bouge;
  };
  static constexpr Cas kAppareils[] = {{"aucun", false, false, false},
                                            {"eteint", true, true, false},
                                            {"immobile", true, false, false},
                                            {"ok", true, false, true}};

  std::unique_ptr<JoueurSolo> j;
  int tours_ = 0;
};

TEST_P(TestGyroPictureTest, TheTutorialsTest) {
  ASSERT_TRUE(j->drawing());
  j->eng().LoadSceneNow(game::SceneTuto::kNumero);
  game::MessagesTuto* m = nullptr;
  ASSERT_TRUE(j->te.RunUntil([&] {
    m = j->eng().FindComponent<game::MessagesTuto>();
    return m && m->Affichage == game::MessagesTuto::kChapitres && !game::Fader::Fading;
  }, 300));
  game::Progression::TestGyroOk = false;
  m->SetSeqence(2);
  for (const Cas& a : kAppareils) {
    SCOPED_TRACE(a.nom);
    if (a.present) Tenu(1, false);
    Appareil().SetScriptedOff(a.eteint);
    m->LanceSequence(false);
    if (a.present && !a.eteint) {
      Tenu(20, a.bouge);
      Photo("tuto", std::string("attente_") + a.nom, *m->Can);
      Tenu(80, a.bouge);
    } else {
      j->te.Step(2);
    }
    Photo("tuto", a.nom, *m->Can);
    j->te.RunSeconds(2.2);
  }
  EXPECT_EQ(game::Progression::TestGyroOk, true);
}

// The reader finds the device when the scene starts, so each device gets
// a fresh scene.
TEST_P(TestGyroPictureTest, TheTrainingPauseMenuAndItsTest) {
  ASSERT_TRUE(j->drawing());
  for (const Cas& a : kAppareils) {
    SCOPED_TRACE(a.nom);
    if (a.present) Tenu(1, false);
    Appareil().SetScriptedOff(a.eteint);
    j->eng().LoadSceneNow(game::SceneEntrainement::kNumero);
    ASSERT_TRUE(j->te.RunUntil([&] { return j->eng().FindComponent<EUI>() && !game::Fader::Fading; }, 120));
    j->te.Step(3);
    EUI& ui = *j->eng().FindComponent<EUI>();
    auto pause = [&](int i) { return game::Enfant(ui.Partie(EUI::kPause), i); };
    auto choix = [&](int i) { return game::Enfant(pause(EUI::kChoix), i); };
    j->Clique(*ui.DuMenu(EUI::kEpreuve1));
    j->te.RunSeconds(2);
    j->Clique(*ui.Partie(EUI::kBoutonPause));
    j->te.Step(2);
    if (!a.present) Photo("entrainement", "pause", *ui.can);
    j->Clique(*pause(EUI::kControle));
    j->te.Step(6);
    if (!a.present) Photo("entrainement", "choix", *ui.can);
    j->Clique(*choix(EUI::kBoutonGyro));
    if (a.present && !a.eteint) {
      Tenu(20, a.bouge);
      Photo("entrainement", std::string("attente_") + a.nom, *ui.can);
      Tenu(80, a.bouge);
    } else {
      j->te.Step(2);
    }
    Photo("entrainement", a.nom, *ui.can);
    j->te.RunSeconds(2.2);
    EXPECT_EQ(j->eng().time().timeScale, 0) << "the game stood still throughout";
  }
  EXPECT_EQ(game::Progression::TestGyroOk, true);
}

INSTANTIATE_TEST_SUITE_P(Tailles, TestGyroPictureTest, ::testing::Values(Taille{1280, 720}, Taille{720, 1280}),
                         [](const ::testing::TestParamInfo<Taille>& v) {
                           return std::to_string(v.param.first) + "x" + std::to_string(v.param.second);
                         });

}  // namespace
}  // namespace app
