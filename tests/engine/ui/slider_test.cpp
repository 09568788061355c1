/*
 * Checks when sliders and toggles notify, how slider values are limited and rounded, and how
 * pointer input maps to a value. The slider's listener appends to a list, so a test sees both the
 * number of callbacks and their order. Changes made from code and by pointer go through the same
 * callback, except for the setter that is silent by name.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "ui_fixture.h"

namespace engine {
namespace {

class SliderTest : public UiFixture, public ::testing::Test {
 protected:
  // 400 wide at the screen centre: its handle travels over x 450..830 (inset by half the handle).
  Slider& slider = build.MakeSlider(canvas, "slider", {400, 20});
  // Values in callback order; repeated or silent sets must leave no entry.
  std::vector<float> seen;

  SliderTest() {
    slider.onValueChanged().AddListener([this](float v) { seen.push_back(v); });
  }
};

TEST_F(SliderTest, TheCallbackRunsOnEveryChangeFromCodeAndNotOnTheSameValue) {
  slider.SetValue(0.25f);
  slider.SetValue(0.25f);
  slider.SetValue(0.5f);
  EXPECT_EQ(seen, (std::vector<float>{0.25f, 0.5f}));
  // The value changes but the list stays at two entries.
  slider.SetValueWithoutNotify(0.75f);
  EXPECT_EQ(slider.value(), 0.75f);
  EXPECT_EQ(seen.size(), 2u);
}

TEST_F(SliderTest, ValuesStayInTheRangeAndWholeNumbersRound) {
  slider.SetMinValue(0);
  slider.SetMaxValue(10);
  slider.SetWholeNumbers(true);
  struct Case {
    float set, want;
  };
  // Rounding and limits in turn: 2.7 goes up to 3, 2.2 down to 2, -5 is held at 0 and 42 at 10.
  // The last case leaves the slider at 10, which the step below relies on.
  for (Case c : {Case{2.7f, 3}, Case{2.2f, 2}, Case{-5, 0}, Case{42, 10}}) {
    slider.SetValue(c.set);
    EXPECT_EQ(slider.value(), c.want) << c.set;
  }
  seen.clear();
  slider.SetValue(9.8f);  // rounds to the 10 it holds
  EXPECT_TRUE(seen.empty());
  // Lowering the maximum pulls the held 10 down to 5 and counts as a change, so the listener hears
  // of it.
  slider.SetMaxValue(5);  // the range shrinks under the value
  EXPECT_EQ(slider.value(), 5);
  EXPECT_EQ(seen, (std::vector<float>{5}));
}

TEST_F(SliderTest, PressingAndDraggingSetTheValueAndMoveTheHandle) {
  t.Step();
  // The handle's travel is 380 long from x 450, so a press at 640 gives (640 - 450) / 380 = 0.5.
  events().PointerDown(EventSystem::kMouse, {640, 360});
  EXPECT_NEAR(slider.value(), 0.5f, 0.01f);
  events().PointerMove(EventSystem::kMouse, {830, 360});
  // Beyond the slider's own right edge at 840: the drag still drives the value, which stays at 1.
  events().PointerMove(EventSystem::kMouse, {900, 360});
  events().PointerUp(EventSystem::kMouse, {900, 360});
  EXPECT_EQ(slider.value(), 1.0f) << "past the end stays at the maximum";
  const Rect handle = slider.handleRect()->worldRect();
  // At the maximum the handle's centre stops at 830, not under the pointer at 900.
  EXPECT_NEAR(handle.center().x, 830, 0.5f);
  EXPECT_FALSE(seen.empty());
  EXPECT_EQ(seen.back(), 1.0f);
}

TEST_F(SliderTest, AToggleNotifiesChangesOnly) {
  Toggle& toggle = build.MakeToggle(canvas, "toggle", "Son", {200, 40});
  // Centred at (640, 560) and 200 wide, it covers x 540..740, so the tap at x 560 lands 20 in from
  // the left.
  Place(toggle, {0, 200}, {200, 40});
  std::vector<bool> changes;
  toggle.onValueChanged().AddListener([&](bool on) { changes.push_back(on); });
  toggle.SetIsOn(true);  // already on
  Tap({560, 560});       // on its box
  toggle.SetIsOn(true);
  // The first set finds the toggle already on and adds nothing; the tap turns it off, and the last
  // set turns it on again.
  EXPECT_EQ(changes, (std::vector<bool>{false, true}));
  EXPECT_EQ(toggle.graphic()->fade().a, 1.0f);
  toggle.SetIsOn(false);
  EXPECT_EQ(toggle.graphic()->fade().a, 0.0f) << "the check mark hides";
}

}  // namespace
}  // namespace engine
