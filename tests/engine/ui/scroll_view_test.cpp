/*
 * Exercises a vertical scroll view through its normalised position, its scrollbar and simulated
 * pointer input. The fixture counts change reports and keeps the last one, and runs one frame
 * before a test body starts. With 1000 of content behind a 280 viewport, 720 pixels are hidden, so
 * a position of 1 shows the top and 0.5 has 360 pixels scrolled past. Pointer events move the
 * content, while frames send the reports and run the glide and the spring back.
 */
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/scroll_rect.h"
#include "ui_fixture.h"

namespace engine {
namespace {

// UiFixture comes first among the bases and its members exist before the ones here, so the builder
// and canvas can be used to initialise the scroll view.
class ScrollViewTest : public UiFixture, public ::testing::Test {
 protected:
  // A 400x300 view at the centre (x 440..840, y 210..510) over content 1000 high;
  // its viewport is 380x280 (the scrollbars take 20).
  ScrollRect& scroll = build.MakeScrollView(canvas, "scroll", {400, 300}, {380, 1000});
  int changes = 0;
  Vec2 last;

  ScrollViewTest() {
    scroll.SetAxes(false, true);
    // Added before the first frame, so reports from settling count too. A test that needs an exact
    // number must zero the counter first.
    scroll.onValueChanged().AddListener([this](Vec2 p) {
      ++changes;
      last = p;
    });
    t.Step();
  }
  // Rects give their bottom-left corner, so a top edge is y plus height.
  float Top() const { return scroll.content()->worldRect().y + scroll.content()->worldRect().height; }
  float ViewTop() const { return scroll.viewport()->worldRect().y + scroll.viewport()->worldRect().height; }
};

TEST_F(ScrollViewTest, NormalisedPositionIsOneAtTheTopAndZeroAtTheBottom) {
  EXPECT_NEAR(scroll.verticalNormalizedPosition(), 1, 1e-4f) << "content starts with its top at the view's top";
  EXPECT_NEAR(Top(), ViewTop(), 1e-3f);
  scroll.SetVerticalNormalizedPosition(0);
  EXPECT_NEAR(scroll.content()->worldRect().y, scroll.viewport()->worldRect().y, 1e-3f) << "bottoms meet";
  EXPECT_NEAR(scroll.verticalNormalizedPosition(), 0, 1e-4f);
  scroll.SetVerticalNormalizedPosition(0.5f);
  EXPECT_NEAR(scroll.verticalNormalizedPosition(), 0.5f, 1e-4f);
  // Cleared after the position was set, so the one report expected must come from the frame and
  // not from the setter.
  changes = 0;
  t.Step();
  EXPECT_EQ(changes, 1) << "the change is reported once, on the frame";
  EXPECT_NEAR(last.y, 0.5f, 1e-4f);
  t.Step();
  EXPECT_EQ(changes, 1) << "nothing moved";
}

TEST_F(ScrollViewTest, TheScrollbarAndTheViewDriveEachOther) {
  Scrollbar* bar = scroll.verticalScrollbar();
  ASSERT_NE(bar, nullptr);
  // The handle covers the visible share of the content, 280 of 1000.
  EXPECT_NEAR(bar->size(), 280.0f / 1000.0f, 1e-3f);
  EXPECT_NEAR(bar->value(), 1, 1e-4f);
  // Bar to view is checked at once; the other way round is checked after a frame.
  bar->SetValue(0);
  EXPECT_NEAR(scroll.verticalNormalizedPosition(), 0, 1e-4f);
  scroll.SetVerticalNormalizedPosition(0.25f);
  t.Step();
  EXPECT_NEAR(bar->value(), 0.25f, 1e-4f);
}

TEST_F(ScrollViewTest, PullingPastTheTopOvershootsThenSpringsBack) {
  // Drag down: the content follows, past its top edge, with resistance.
  events().PointerDown(EventSystem::kMouse, {600, 400});
  events().PointerMove(EventSystem::kMouse, {600, 380});
  events().PointerMove(EventSystem::kMouse, {600, 300});
  t.Step();
  EXPECT_GT(scroll.verticalNormalizedPosition(), 1) << "overshoot above the top";
  // The pointer went down 100 pixels in all. A gap under 80 between the two tops shows that part
  // of the pull was held back.
  EXPECT_LT(ViewTop() - Top(), 80) << "elastic: less than the pointer moved";
  // The listener receives the overshoot too; the value is not clamped to 1.
  EXPECT_GT(last.y, 1);
  events().PointerUp(EventSystem::kMouse, {600, 300});
  t.RunSeconds(1);
  EXPECT_NEAR(scroll.verticalNormalizedPosition(), 1, 1e-3f);
}

TEST_F(ScrollViewTest, AFlingGlidesOnAfterTheRelease) {
  // Starting halfway leaves content on both sides, so the fling has room to glide.
  scroll.SetVerticalNormalizedPosition(0.5f);
  t.Step();
  events().PointerDown(EventSystem::kMouse, {600, 300});
  // One frame follows each 30 pixel move, so the view has movement over time to take a velocity
  // from.
  for (int i = 1; i <= 4; ++i) {
    events().PointerMove(EventSystem::kMouse, {600, 300.0f + 30.0f * static_cast<float>(i)});
    t.Step();
  }
  events().PointerUp(EventSystem::kMouse, {600, 420});
  const float released = scroll.verticalNormalizedPosition();
  EXPECT_GT(scroll.velocity().y, 0);
  t.Step(5);
  EXPECT_LT(scroll.verticalNormalizedPosition(), released) << "content keeps going up: the view moves down";
  t.RunSeconds(5);
  // Exact zero is wanted: the speed must end, not just become very small.
  EXPECT_EQ(scroll.velocity().y, 0) << "and comes to rest";
  // The glide may reach the bottom, but must not come to rest beyond it.
  EXPECT_GE(scroll.verticalNormalizedPosition(), -1e-3f);
}

TEST_F(ScrollViewTest, ADragOnAButtonInsideScrollsAndDoesNotClick) {
  Button& b = build.MakeButton(scroll.content()->object(), "entry", "Entrée", {380, 100});
  int clicks = 0;
  b.onClick().AddListener([&] { ++clicks; });
  RectTransform& r = RectTransform::Of(b.object());
  // Pins the button to the content's top-left corner, so it is in view at the start and moves with
  // the content.
  r.SetAnchors({0, 1}, {0, 1});
  r.SetPivot({0, 1});
  r.SetAnchoredPosition({0, 0});
  t.Step();
  // The button rises with the content, so the pointer is still over it at the release. It is the
  // drag that stops the click, not leaving the button.
  Drag({600, 420}, {600, 480});
  EXPECT_EQ(clicks, 0);
  EXPECT_LT(scroll.verticalNormalizedPosition(), 0.99f) << "dragged up: the view shows lower content";
  // Lets the glide die out, so that it cannot carry the button away after the position is set back
  // to the top.
  t.RunSeconds(2);
  scroll.SetVerticalNormalizedPosition(1);
  t.Step();
  Tap({600, 460});
  EXPECT_EQ(clicks, 1) << "a tap still clicks";
}

}  // namespace
}  // namespace engine
