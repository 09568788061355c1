/*
 * Sends taps and raw pointer events at two overlapping buttons and counts which one is clicked.
 * The later sibling is drawn on top and gets the first chance at a hit; tests then take that
 * chance away through raycast flags, a hit filter, group opacity, activity or canvas order.
 * Besides clicks they check whether a pointer counts as being over the interface, which depends on
 * where its press began.
 */
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/raycast_filter.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "ui_fixture.h"

namespace engine {
namespace {

// Takes hits only inside the left half of its widget.
class LeftHalfOnly : public Component, public RaycastFilter {
 public:
  // The comparison is strict, so the middle line itself is refused. On the top button, x 640 to
  // 940, positions below 790 pass: 680 does, 900 does not.
  bool IsRaycastLocationValid(Vec2 p) const override {
    const Rect r = RectTransform::Of(object()).worldRect();
    return p.x < r.x + r.width / 2;
  }
};

class EventSystemTest : public UiFixture, public ::testing::Test {
 protected:
  // Two buttons overlapping in x 600..700 around the screen centre; `top` is drawn last.
  Button& under = build.MakeButton(canvas, "under", "Sous", {300, 100});
  // Members are built in declaration order, which makes this the later sibling. Swapping the two
  // declarations would swap which button covers the other.
  Button& top = build.MakeButton(canvas, "top", "Dessus", {300, 100});
  int underClicks = 0, topClicks = 0;

  EventSystemTest() {
    // Around the screen centre x 640 this button spans x 390 to 690 and the other 640 to 940. So
    // 680 lies on both, 500 on this one alone and 900 on the top one alone.
    Place(under, {-100, 0}, {300, 100});
    Place(top, {150, 0}, {300, 100});
    under.onClick().AddListener([this] { ++underClicks; });
    top.onClick().AddListener([this] { ++topClicks; });
  }
};

TEST_F(EventSystemTest, AClickReachesOnlyTheTopmostTarget) {
  struct Case {
    Vec2 at;
    int under, top;
    bool overUi;
  };
  const Case cases[] = {
      {{680, 360}, 0, 1, true},   // where they overlap: the one drawn last
      {{500, 360}, 1, 0, true},   // the lower one alone
      {{900, 360}, 0, 1, true},
      {{100, 100}, 0, 0, false},  // nothing there: the 3D controls may take it
  };
  for (const Case& c : cases) {
    // The buttons are shared by all cases, so the counts start afresh for each.
    underClicks = topClicks = 0;
    Tap(c.at);
    EXPECT_EQ(underClicks, c.under) << c.at.x;
    EXPECT_EQ(topClicks, c.top) << c.at.x;
    EXPECT_EQ(events().IsPointerOverWidget(EventSystem::kMouse), c.overUi) << c.at.x;
  }
}

TEST_F(EventSystemTest, ThePointerIsOverTheUiWhileAPressThatStartedThereLasts) {
  events().PointerDown(0, {680, 360});
  // Pointer 0 keeps its claim on the interface until release, although nothing lies under {100,
  // 100}. Pointer 1 below shows the reverse: pressed on empty space, it never gains one by moving
  // over a button.
  events().PointerMove(0, {100, 100});
  EXPECT_TRUE(events().IsPointerOverWidget(0)) << "a drag off a widget is not a 3D swipe";
  events().PointerUp(0, {100, 100});
  EXPECT_FALSE(events().IsPointerOverWidget(0));
  EXPECT_EQ(topClicks, 0) << "released elsewhere: no click";
  events().PointerDown(1, {100, 100});
  EXPECT_FALSE(events().IsPointerOverWidget());
  events().PointerMove(1, {680, 360});
  EXPECT_FALSE(events().IsPointerOverWidget(1)) << "a swipe that began on the 3D view stays there";
  events().PointerUp(1, {680, 360});
  EXPECT_EQ(topClicks, 0);
}

TEST_F(EventSystemTest, ALabelPassesTheClickToItsButtonAndNonTargetsAreTransparent) {
  Tap({900, 360});  // on the top button's label
  EXPECT_EQ(topClicks, 1);
  top.object().GetComponent<UiImage>()->SetRaycastTarget(false);
  // The label is a target of its own and passes clicks up to the button, so it must be switched
  // off along with the image.
  top.object().transform().GetChild(0)->object().GetComponent<Text>()->SetRaycastTarget(false);
  Tap({680, 360});
  EXPECT_EQ(underClicks, 1) << "nothing of the top button takes the pointer any more";
  Tap({900, 360});
  EXPECT_FALSE(events().IsPointerOverWidget(EventSystem::kMouse));
}

TEST_F(EventSystemTest, TheHitFilterDecidesWhereItsWidgetIsHit) {
  top.object().AddComponent<LeftHalfOnly>();
  Tap({680, 360});  // left half of the top button
  EXPECT_EQ(topClicks, 1);
  Tap({900, 360});  // right half: its label is below the filtered object, filtered too
  EXPECT_EQ(topClicks, 1);
  EXPECT_FALSE(events().IsPointerOverWidget(EventSystem::kMouse));
  top.object().GetComponent<LeftHalfOnly>()->SetEnabled(false);
  Tap({900, 360});
  EXPECT_EQ(topClicks, 2) << "a disabled filter asks nothing";
}

TEST_F(EventSystemTest, NonInteractableInactiveAndHiddenWidgets) {
  // The states build on one another: the top button stays non-interactable to the end, so its own
  // count is not expected to rise again.
  top.SetInteractable(false);
  Tap({680, 360});
  EXPECT_EQ(topClicks, 0);
  EXPECT_EQ(underClicks, 0) << "a non-interactable button still covers what is under it";
  top.object().AddComponent<CanvasGroup>().SetAlpha(0);
  Tap({680, 360});
  EXPECT_EQ(underClicks, 1) << "a button faded out whole by its group takes no pointer";
  top.object().GetComponent<CanvasGroup>()->SetAlpha(0.1f);
  // At 0.1 the group blocks again. The top button takes the hit without clicking, and the one
  // below gets nothing.
  Tap({680, 360});
  EXPECT_EQ(underClicks, 1) << "a faint one still does";
  top.object().SetActive(false);
  Tap({680, 360});
  EXPECT_EQ(underClicks, 2);
  canvas.GetComponent<Canvas>()->SetEnabled(false);
  // Here only the lower button is hit, and it was still clickable, so the unchanged count is due
  // to the canvas alone.
  Tap({500, 360});
  EXPECT_EQ(underClicks, 2) << "a canvas switched off takes no pointer";
}

TEST_F(EventSystemTest, AHigherSortingOrderCanvasCoversALowerOne) {
  SceneObject& overlay = UiBuilder::Canvas(t.engine(), "Overlay");
  Button& cover = build.MakeButton(overlay, "cover", "", {2000, 2000});
  int coverClicks = 0;
  cover.onClick().AddListener([&] { ++coverClicks; });
  // The cover is large enough to lie over both buttons and was created after them. Below the page
  // it must still lose the tap, so the sorting order decides and not the order of creation.
  overlay.GetComponent<Canvas>()->SetSortingOrder(-1);
  Tap({680, 360});
  EXPECT_EQ(topClicks, 1);
  overlay.GetComponent<Canvas>()->SetSortingOrder(1);
  Tap({680, 360});
  EXPECT_EQ(coverClicks, 1);
  EXPECT_EQ(topClicks, 1);
}

TEST_F(EventSystemTest, AClickThatDestroysItsButtonIsSafe) {
  // The button is destroyed from inside its own click notification. The fixture's listener was
  // added earlier and has counted the click by then. From here on `top` refers to a destroyed
  // object and must not be used; the second tap finds the button beneath.
  top.onClick().AddListener([this] { t->DestroyImmediate(top.object()); });
  Tap({680, 360});
  EXPECT_EQ(topClicks, 1);
  Tap({680, 360});
  EXPECT_EQ(underClicks, 1);
}

}  // namespace
}  // namespace engine
