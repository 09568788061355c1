/*
 * Feeds scripted device frames to the input system and checks the touches, mouse, keys, text and
 * gyroscope attitude it reports after each engine step. A scripted frame says what is held at that
 * moment; phases such as began, moved and ended come from comparing it with the frame before. The
 * base fixture turns device reading off, so the script decides the input. Two derived fixtures
 * pass other options, for a mouse that acts as a finger and for a simulated gyroscope.
 */
#include "engine/input/input.h"

#include <SDL2/SDL_keycode.h>
#include <gtest/gtest.h>

#include "support/test_engine.h"

namespace engine {
namespace {

using testing_support::TestEngine;

class InputTest : public ::testing::Test {
 protected:
  // Device reading is forced off here whatever options a derived fixture passes, so a real mouse
  // or keyboard cannot disturb the results.
  explicit InputTest(InputOptions options = {}) {
    options.readDevices = false;
    input_ = &test_->AddSystem<Input>(options);
    input_->SetScript(script_);
  }
  InputFrame Fingers(std::initializer_list<InputFrame::Finger> fingers) {
    InputFrame f;
    f.fingers = fingers;
    return f;
  }
  // Plays one frame and returns the touches it produced.
  std::vector<Touch> Play(InputFrame frame) {
    // The frame has to be queued before the step that consumes it. The touches are returned by
    // value, so a result stays valid while later frames play.
    script_->Push(std::move(frame));
    test_.Step();
    return input_->touches();
  }

  TestEngine test_;
  // Shared with the input system, so frames pushed after SetScript still reach it.
  std::shared_ptr<InputScript> script_ = std::make_shared<InputScript>();
  Input* input_ = nullptr;
};

TEST_F(InputTest, OneFingerGoesThroughEveryPhase) {
  struct Step {
    std::vector<InputFrame::Finger> fingers;
    TouchPhase phase;
    Vec2 position, delta;
  };
  // Movement is counted from the previous frame: (100, 50) to (110, 45) gives (10, -5). An empty
  // finger list means the finger was lifted; its Ended touch keeps the last position and has no
  // movement.
  const Step steps[] = {
      {{{7, {100, 50}}}, TouchPhase::Began, {100, 50}, {0, 0}},
      {{{7, {100, 50}}}, TouchPhase::Stationary, {100, 50}, {0, 0}},
      {{{7, {110, 45}}}, TouchPhase::Moved, {110, 45}, {10, -5}},
      {{}, TouchPhase::Ended, {110, 45}, {0, 0}},
  };
  for (const Step& s : steps) {
    InputFrame f;
    f.fingers = s.fingers;
    auto touches = Play(f);
    ASSERT_EQ(touches.size(), 1u);
    EXPECT_EQ(touches[0].fingerId, 7);
    EXPECT_EQ(touches[0].phase, s.phase);
    EXPECT_EQ(touches[0].position, s.position);
    EXPECT_EQ(touches[0].deltaPosition, s.delta);
  }
  // An ended touch is reported for a single frame.
  EXPECT_EQ(Play({}).size(), 0u);
}

TEST_F(InputTest, TwoFingersKeepTheOrderTheyCameDownIn) {
  Play(Fingers({{3, {10, 10}}}));
  // Finger 3 is listed second in this frame but keeps the first place, because it came down
  // earlier.
  auto touches = Play(Fingers({{5, {50, 60}}, {3, {12, 10}}}));
  ASSERT_EQ(touches.size(), 2u);
  EXPECT_EQ(touches[0].fingerId, 3);
  EXPECT_EQ(touches[0].phase, TouchPhase::Moved);
  EXPECT_EQ(touches[1].fingerId, 5);
  EXPECT_EQ(touches[1].phase, TouchPhase::Began);
  // The lifted finger holds its place for its Ended frame, and drops out of the list one frame
  // later.
  touches = Play(Fingers({{5, {50, 60}}}));
  ASSERT_EQ(touches.size(), 2u);
  EXPECT_EQ(touches[0].phase, TouchPhase::Ended);
  EXPECT_EQ(touches[1].phase, TouchPhase::Stationary);
  EXPECT_EQ(Play(Fingers({{5, {50, 60}}})).size(), 1u);
}

TEST_F(InputTest, CancelledFingerEndsAsCancelled) {
  Play(Fingers({{1, {10, 10}}}));
  // The finger is still listed, but its third field marks it as cancelled, which takes precedence
  // over its being present.
  auto touches = Play(Fingers({{1, {10, 10}, true}}));
  ASSERT_EQ(touches.size(), 1u);
  EXPECT_EQ(touches[0].phase, TouchPhase::Canceled);
  EXPECT_TRUE(Play({}).empty());
}

TEST_F(InputTest, HeldScriptFrameKeepsTheFingerDown) {
  script_->Push(Fingers({{2, {5, 5}}}));
  // One pushed frame serves three steps: the script goes on giving its last frame, so the touch is
  // Began once and then Stationary.
  test_.Step(3);
  ASSERT_EQ(input_->touchCount(), 1);
  EXPECT_EQ(input_->GetTouch(0).phase, TouchPhase::Stationary);
  EXPECT_EQ(input_->GetTouch(5).fingerId, 0);  // out of range reads as a default touch
}

TEST_F(InputTest, MouseButtonDownHeldUpAndWheel) {
  InputFrame press;
  press.mouseLeft = true;
  press.mousePosition = {30, 40};
  press.wheel = {0, 2};
  Play(press);
  EXPECT_TRUE(input_->GetMouseButtonDown(0));
  EXPECT_TRUE(input_->GetMouseButton(0));
  EXPECT_EQ(input_->mousePosition(), (Vec2{30, 40}));
  EXPECT_EQ(input_->mouseScrollDelta(), (Vec2{0, 2}));
  // Playing the same press again keeps the button held but clears its down state, which lasts for
  // the first frame only.
  Play(press);
  EXPECT_FALSE(input_->GetMouseButtonDown(0));
  EXPECT_TRUE(input_->GetMouseButton(0));
  EXPECT_EQ(input_->mouseScrollDelta(), (Vec2{0, 2}));  // a new frame scrolled again
  Play({});
  EXPECT_TRUE(input_->GetMouseButtonUp(0));
  EXPECT_FALSE(input_->GetMouseButton(0));
  EXPECT_TRUE(input_->touches().empty());  // the mouse makes no touch unless asked
}

TEST_F(InputTest, KeysAndText) {
  InputFrame f;
  f.keys = {SDLK_ESCAPE};
  f.text = "é";
  Play(f);
  EXPECT_TRUE(input_->GetKeyDown(SDLK_ESCAPE));
  EXPECT_EQ(input_->inputString(), "é");
  script_->Push(f);
  test_.Step();
  EXPECT_TRUE(input_->GetKey(SDLK_ESCAPE));
  EXPECT_FALSE(input_->GetKeyDown(SDLK_ESCAPE));
  Play({});
  EXPECT_TRUE(input_->GetKeyUp(SDLK_ESCAPE));
  // Text belongs to the frame that carried it and is not kept for the next one.
  EXPECT_EQ(input_->inputString(), "");
}

class MouseAsFingerTest : public InputTest {
 protected:
  // The flags are positional, so their order must match the fields of InputOptions.
  MouseAsFingerTest() : InputTest(InputOptions{true, true, false}) {}
};

TEST_F(MouseAsFingerTest, LeftButtonDrivesFingerZero) {
  InputFrame f;
  f.mouseLeft = true;
  f.mousePosition = {200, 100};
  auto touches = Play(f);
  ASSERT_EQ(touches.size(), 1u);
  EXPECT_EQ(touches[0].fingerId, 0);
  EXPECT_EQ(touches[0].phase, TouchPhase::Began);
  f.mousePosition = {220, 90};
  touches = Play(f);
  ASSERT_EQ(touches.size(), 1u);
  EXPECT_EQ(touches[0].phase, TouchPhase::Moved);
  EXPECT_EQ(touches[0].deltaPosition, (Vec2{20, -10}));
  // The release comes with the pointer where it was, giving one Ended touch; playing the same
  // frame again gives none.
  f.mouseLeft = false;
  touches = Play(f);
  ASSERT_EQ(touches.size(), 1u);
  EXPECT_EQ(touches[0].phase, TouchPhase::Ended);
  EXPECT_TRUE(Play(f).empty());
}

TEST(GyroscopeTest, AbsentUntilASourceExists) {
  Gyroscope g;
  g.SetEnabled(true);
  EXPECT_FALSE(g.supported());
  EXPECT_FALSE(g.enabled());
  // The earlier request to enable is remembered: it takes effect once there is a source, without a
  // second SetEnabled.
  g.SetSimulated(true);
  EXPECT_TRUE(g.enabled());
}

class SimulatedGyroTest : public InputTest {
 protected:
  SimulatedGyroTest() : InputTest(InputOptions{true, false, true}) {}
};

TEST_F(SimulatedGyroTest, ArrowKeysTiltAndTurnTheAttitude) {
  Gyroscope& gyro = input_->gyro();
  ASSERT_TRUE(gyro.supported());
  gyro.SetEnabled(true);
  test_.Step();
  const Quat start = gyro.attitude();
  EXPECT_NEAR(Quat::Angle(start, Gyroscope::Upright()), 0, 1e-3f);
  // Holds one key for as many frames as it steps, so no scripted frame is left over for the next
  // call.
  auto holdKey = [&](int key, int frames) {
    InputFrame f;
    f.keys = {key};
    script_->Hold(f, frames);
    test_.Step(frames);
    return gyro.attitude();
  };
  // One second of the up arrow tilts the device about its own x axis.
  const Quat tilted = holdKey(SDLK_UP, 30);
  EXPECT_NEAR(Quat::Angle(start, tilted), 60, 3);
  // Start inverse times tilted is the turn seen in the device's own axes. A turn by an angle A
  // about x has sin(A / 2) as its x part, so 60 degrees gives sin 30 = 0.5. The absolute value
  // leaves the direction open.
  EXPECT_NEAR(std::fabs((start.Inverse() * tilted).x), std::sin(30 * kDeg2Rad), 0.03f);
  // The left arrow turns it about its own y axis, the vertical of a device
  // held upright.
  const Quat turned = holdKey(SDLK_LEFT, 15);
  EXPECT_NEAR(Quat::Angle(tilted, turned), 30, 3);
  EXPECT_NEAR(std::fabs((tilted.Inverse() * turned).y), std::sin(15 * kDeg2Rad), 0.03f);
  // Held on, a key keeps turning it: no end stop leaves the aim still while
  // the player holds the key.
  for (int key : {SDLK_UP, SDLK_DOWN, SDLK_LEFT}) {
    Quat avant = gyro.attitude();
    // Each second is measured from the one before it, since an angle between two attitudes cannot
    // exceed 180 degrees and would hide a longer turn.
    for (int seconde = 0; seconde < 3; ++seconde) {
      const Quat apres = holdKey(key, 30);
      EXPECT_NEAR(Quat::Angle(avant, apres), 60, 3) << "key " << key << ", second " << seconde;
      avant = apres;
    }
  }
}

// A held key turns it by the frame's length, and a slow frame by no more
// than a frame at 30 a second.
TEST_F(SimulatedGyroTest, ASlowFrameTurnsItNoFurtherThanAFrameAtThirtyASecond) {
  Gyroscope& gyro = input_->gyro();
  gyro.SetEnabled(true);
  test_.Step();
  // At 60 degrees a second, 1/120 s gives 0.5 degrees and 1/30 s gives 2. A frame of 0.25 s would
  // give 15, but counts as 1/30 s and so also gives 2.
  const struct {
    double delta;
    float degrees;
  } cases[] = {{1.0 / 120, 0.5f}, {1.0 / 30, 2}, {0.25, 2}, {2.0, 2}};
  for (const auto& c : cases) {
    InputFrame f;
    f.keys = {SDLK_UP};
    script_->Hold(f, 1);
    // Read again for each case, because the turns add up from one case to the next.
    const Quat avant = gyro.attitude();
    test_.Step(1, c.delta);
    EXPECT_NEAR(Quat::Angle(avant, gyro.attitude()), c.degrees, 0.05f) << "a frame of " << c.delta << " s";
  }
}

TEST_F(SimulatedGyroTest, ScriptedAttitudesPassThrough) {
  InputFrame f;
  // An attitude in the frame is reported as given, even though this test never enables the
  // gyroscope.
  f.attitude = Quat::Euler(10, 20, 30);
  Play(f);
  EXPECT_NEAR(Quat::Angle(input_->gyro().attitude(), Quat::Euler(10, 20, 30)), 0, 1e-3f);
}

}  // namespace
}  // namespace engine
