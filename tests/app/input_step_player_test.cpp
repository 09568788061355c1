#include "app/input_step_player.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "app/ui_input_bridge.h"
#include "engine/core/scene_object.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_system.h"
#include "support/test_engine.h"

namespace app {
namespace {

// A screen of one button at the centre, pressed by a script, which can be
// built again in its place (a list rebuilt by an update from the network).
class InputStepPlayerTest : public ::testing::Test {
 protected:
  testing_support::TestEngine t;
  std::shared_ptr<engine::InputScript> script = std::make_shared<engine::InputScript>();
  engine::Input* input = nullptr;
  engine::SceneObject* canvas = nullptr;
  engine::UiBuilder build;
  int clicks = 0;

  void SetUp() override {
    engine::InputOptions options;
    options.readDevices = false;
    input = &t->AddSystem<engine::Input>(options);
    t->AddSystem<engine::UiSystem>().SetInputSource(std::make_unique<UiInputBridge>(t.engine()));
    canvas = &engine::UiBuilder::Canvas(t.engine(), "Ecran");
    Bouton();
  }
  engine::SceneObject& Bouton() {
    engine::Button& b = build.MakeButton(*canvas, "Rang", "Rejoindre", {300, 80});
    b.onClick().AddListener([this] { ++clicks; });
    return b.object();
  }
  static std::vector<InputStep> Presse() {
    std::vector<InputStep> steps;
    EXPECT_FALSE(ParseInputSteps("press Ecran/Rang\n", steps));
    return steps;
  }
  // Plays the script; `pendant` runs after each frame in which the mouse is down.
  void Joue(InputStepPlayer& player, const std::function<void()>& pendant, int frames = 400) {
    for (int k = 0; k < frames && !(player.done() && script->empty()); ++k) {
      player.BeforeFrame();
      t.Step();
      if (input->GetMouseButton(0)) pendant();
    }
  }
};

TEST_F(InputStepPlayerTest, APressIsPlayedOnceWhenItsWidgetTakesTheClick) {
  InputStepPlayer player(t.engine(), Presse(), script);
  Joue(player, [] {});
  EXPECT_TRUE(player.done());
  EXPECT_FALSE(player.failure());
  EXPECT_EQ(clicks, 1);
}

TEST_F(InputStepPlayerTest, AWidgetRebuiltUnderTheMouseDuringThePressIsPressedAgain) {
  InputStepPlayer player(t.engine(), Presse(), script);
  int reconstruits = 0;
  Joue(player, [&] {
    if (reconstruits++ > 0) return;
    // Gone at the end of this frame, as a list's rows are; the new one stands in its place.
    t->Destroy(*ActiveWidget(t.engine(), "Ecran/Rang"));
    Bouton();
  });
  EXPECT_TRUE(player.done());
  EXPECT_FALSE(player.failure());
  EXPECT_EQ(reconstruits, 2) << "the mouse went down once more, on the new widget";
  EXPECT_EQ(clicks, 1);
}

TEST_F(InputStepPlayerTest, AWidgetThatNeverTakesTheClickEndsTheScriptSayingSo) {
  InputStepPlayer player(t.engine(), Presse(), script);
  Joue(
      player,
      [&] {
        t->Destroy(*ActiveWidget(t.engine(), "Ecran/Rang"));
        Bouton();
      },
      static_cast<int>(InputStepPlayer::kWidgetWait * 40));
  ASSERT_TRUE(player.failure());
  EXPECT_NE(player.failure()->find("input script line 1: the widget Ecran/Rang took no click"), std::string::npos)
      << *player.failure();
  EXPECT_EQ(clicks, 0);
}

}  // namespace
}  // namespace app
