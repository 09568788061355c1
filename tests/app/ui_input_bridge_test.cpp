/*
 * Feeds scripted input frames to the engine's input system and checks what the interface makes of
 * them through the bridge. Each frame is queued, then one engine step lets the widgets react.
 * Clicks, hover, typed text and focus are then read back from the widgets and the event system.
 */
#include "app/ui_input_bridge.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <memory>

#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_system.h"
#include "support/test_engine.h"

namespace app {
namespace {

using engine::InputFrame;

class UiInputBridgeTest : public ::testing::Test {
 protected:
  testing_support::TestEngine t;
  std::shared_ptr<engine::InputScript> script = std::make_shared<engine::InputScript>();
  engine::UiSystem* ui = nullptr;
  engine::UiBuilder build;

  void SetUp() override {
    engine::InputOptions options;
    // With devices off, the scripted frames decide the input, so a real mouse cannot disturb a
    // run.
    options.readDevices = false;
    t->AddSystem<engine::Input>(options).SetScript(script);
    ui = &t->AddSystem<engine::UiSystem>();
    ui->SetInputSource(std::make_unique<UiInputBridge>(t.engine()));
  }
  // Takes a copy, so a test keeps editing one frame and whatever it leaves unchanged stays held in
  // the next.
  void Frame(InputFrame f) {
    script->Push(std::move(f));
    t.Step();
  }
};

TEST_F(UiInputBridgeTest, TheMouseAndFingersReachTheWidgetsAndTheFlagForThe3D) {
  engine::SceneObject& canvas = engine::UiBuilder::Canvas(t.engine());
  engine::Button& button = build.MakeButton(canvas, "b", "Ok", {200, 100});  // the screen's centre
  int clicks = 0;
  button.onClick().AddListener([&] { ++clicks; });
  InputFrame f;
  f.mousePosition = {640, 360};
  Frame(f);
  EXPECT_TRUE(ui->events().IsPointerOverWidget(engine::EventSystem::kMouse));
  f.mouseLeft = true;
  Frame(f);
  f.mouseLeft = false;
  Frame(f);
  EXPECT_EQ(clicks, 1);

  InputFrame touch;
  // The mouse is parked in a corner, off the button, so the second click can only come from the
  // finger.
  touch.mousePosition = {10, 10};
  touch.fingers.push_back({3, {650, 370}, false});
  Frame(touch);
  EXPECT_TRUE(ui->events().IsPointerOverWidget(3));
  touch.fingers.clear();
  Frame(touch);
  EXPECT_EQ(clicks, 2) << "a finger taps as the mouse does";
  EXPECT_FALSE(ui->events().IsPointerOverWidget(3));
}

TEST_F(UiInputBridgeTest, TypedTextAndKeysReachTheFieldBeingEdited) {
  engine::SceneObject& canvas = engine::UiBuilder::Canvas(t.engine());
  engine::InputField& field = build.MakeInputField(canvas, "f", "Votre surnom", {300, 50});
  InputFrame f;
  f.mousePosition = {640, 360};
  f.mouseLeft = true;
  Frame(f);
  f.mouseLeft = false;
  Frame(f);
  ASSERT_TRUE(field.isFocused());
  f.text = "Lucía";
  Frame(f);
  // Text left in the frame would be typed again on the next step.
  f.text.clear();
  f.keys = {SDLK_BACKSPACE};
  Frame(f);
  f.keys = {SDLK_RETURN};
  Frame(f);
  // Backspace removes the final "a" only; the accented letter before it, two bytes in UTF-8, must
  // stay whole.
  EXPECT_EQ(field.text(), "Lucí");
  EXPECT_FALSE(field.isFocused());
}

}  // namespace
}  // namespace app
