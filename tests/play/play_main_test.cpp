// The control demonstration's loops.
#include "play/play_main.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/ui/ui_image.h"
#include "play/dessins_panneau.h"
#include "support/test_engine.h"

namespace game_test {
namespace {

using game::PlayMain;

// Matches the ips of 24 set below, so one engine step advances a loop by one picture.
constexpr double kImage = 1.0 / 24;

class PlayMainTest : public ::testing::Test {
 protected:
  // demo is a reference into te's engine, so te must be declared before it.
  PlayMainTest() : demo(te->CreateObject("Main").AddComponent<PlayMain>()) {
    demo.ips = 24;
    demo.imgTactile = game::DessinsPanneau::Geste(true, 25);
    demo.imgGyro = game::DessinsPanneau::Geste(false, 25);
    // Fills the 43 places of the spin loop by going round the 25 touch pictures again: place 30
    // holds picture 5.
    for (int i = 0; i < 43; ++i) demo.imgEffetTactile.push_back(demo.imgTactile[static_cast<std::size_t>(i % 25)]);
    demo.Ui_tactile = Image("Tactile");
    demo.Ui_Gyro = Image("Gyro");
    demo.Ui_Tuto = Image("Tuto");
  }
  engine::SceneObject* Image(const char* name) {
    engine::SceneObject& o = te->CreateObject(name);
    o.AddComponent<engine::UiImage>();
    return &o;
  }

  testing_support::TestEngine te;
  PlayMain& demo;
};

TEST_F(PlayMainTest, ALoopWrapsAndRunsWhileTimeIsStopped) {
  // With scaled time stopped, the loop can advance only on unscaled time.
  te->time().timeScale = 0;
  // A number that is neither loop, 0 touch nor 1 tilt, must start no routine.
  demo.Affiche(2);
  EXPECT_EQ(te->routines().Count(), 0u);
  demo.Affiche(0);
  EXPECT_EQ(demo.Ui_tactile->GetComponent<engine::UiImage>()->sprite(), nullptr);  // until the first step
  // Each step raises the index and then shows that picture, so 24 steps from 0 reach 24, the last
  // of 25, and the next one wraps.
  te.Step(24, kImage);
  EXPECT_EQ(demo.indexTactile, 24);
  EXPECT_EQ(demo.Ui_tactile->GetComponent<engine::UiImage>()->sprite(), demo.imgTactile[24]);
  te.Step(1, kImage);
  EXPECT_EQ(demo.indexTactile, 0);  // a full loop takes 25 / 24 s
  EXPECT_EQ(demo.indexGyro, 0);
}

TEST_F(PlayMainTest, HidingStopsBothLoopsAfterOneMorePicture) {
  demo.Affiche(0);
  demo.Affiche(1);
  te.Step(3, kImage);
  // The flags fall at once, but each routine advances once more before it ends: 3 becomes 4 and
  // stays there through five steps.
  demo.Cache(false);
  EXPECT_FALSE(demo.afficheTactile);
  EXPECT_FALSE(demo.afficheGyro);
  te.Step(5, kImage);
  EXPECT_EQ(demo.indexTactile, 4);
  EXPECT_EQ(demo.indexGyro, 4);
}

TEST_F(PlayMainTest, RestartingBeforeTheLastStepDoublesTheSpeed) {
  demo.Affiche(0);
  te.Step(2, kImage);
  // No step runs between hiding and showing, so the first routine never sees its flag down and
  // carries on beside the new one. The count starts again from 0, and 4 steps of two pictures each
  // give 8.
  demo.Cache(true);
  demo.Affiche(0);
  te.Step(4, kImage);
  EXPECT_EQ(demo.indexTactile, 8);
}

TEST_F(PlayMainTest, TutorialLoopsResumeWhereTheyStopped) {
  demo.SetTuto(true);
  demo.AfficheTuto(false);
  te.Step(42, kImage);
  EXPECT_EQ(demo.indexTuto2, 42);
  te.Step(1, kImage);
  EXPECT_EQ(demo.indexTuto2, 0);  // the spin loop has 43 pictures
  demo.CacheTuto(true);
  EXPECT_FALSE(demo.afficheTuto2);
  // These steps let the old routine finish, moving the index from 0 to 1. The resumed loop then
  // runs alone, and two steps take it to 3.
  te.Step(3, kImage);
  demo.AfficheTuto(false);
  te.Step(2, kImage);
  EXPECT_EQ(demo.indexTuto2, 3);
  EXPECT_EQ(demo.Ui_Tuto->GetComponent<engine::UiImage>()->sprite(), demo.imgEffetTactile[3]);
}

}  // namespace
}  // namespace game_test
