/*
 * Checks the world and local rects that anchors, pivots, scales, canvas factor and layout groups
 * produce, against numbers worked out by hand. Widgets are built under one canvas, then the
 * screen, a parent or a transform is changed and the rects are read again. Coordinates start at
 * the bottom left with y upwards, so a distance from a top edge is subtracted from the height.
 * Some tests read a rect straight after a change; others call UpdateLayout first, because
 * transforms and group placement are written by that pass.
 */
#include <gtest/gtest.h>

#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/vertical_layout_group.h"
#include "support/test_engine.h"

namespace engine {
namespace {

using testing_support::TestEngine;

// Compares the four fields one by one within a thousandth of a pixel, since anchor fractions and
// rotations leave rounding errors that exact equality would trip on.
void ExpectRect(const Rect& r, Rect want, const char* what) {
  EXPECT_NEAR(r.x, want.x, 1e-3f) << what;
  EXPECT_NEAR(r.y, want.y, 1e-3f) << what;
  EXPECT_NEAR(r.width, want.width, 1e-3f) << what;
  EXPECT_NEAR(r.height, want.height, 1e-3f) << what;
}

// Makes a child of the parent and sets the anchors and pivot before the position and size, which
// are measured from them. The size is a delta on the span between the anchors: equal anchors make
// it the plain size, stretched anchors make it a margin.
RectTransform& Widget(Engine& e, const char* name, SceneObject& parent, Vec2 aMin, Vec2 aMax, Vec2 pivot, Vec2 pos,
                      Vec2 size) {
  RectTransform& rt = RectTransform::Of(e.CreateObject(name, &parent));
  rt.SetAnchors(aMin, aMax);
  rt.SetPivot(pivot);
  rt.SetAnchoredPosition(pos);
  rt.SetSizeDelta(size);
  return rt;
}

class RectLayoutTest : public ::testing::Test {
 protected:
  TestEngine t;
  UiSystem& ui = UiSystem::Of(t.engine());
  SceneObject& canvasObject = t->CreateObject("Canvas");
  Canvas& canvas = canvasObject.AddComponent<Canvas>();
  RectTransform& canvasRect = RectTransform::Of(canvasObject);
};

TEST_F(RectLayoutTest, AnchoredRectsFollowTheScreenSize) {
  // Anchor and pivot are both the top-right corner, so the offset puts that corner at (w - 10, h -
  // 20). Taking off the 200x100 size gives a bottom left of (w - 210, h - 120).
  RectTransform& corner = Widget(t.engine(), "corner", canvasObject, {1, 1}, {1, 1}, {1, 1}, {-10, -20}, {200, 100});
  // Stretched over the full width and the lower half. A delta of -20 takes 10 from each side: at
  // 1280x720 the rect is 1260x340 at (10, 10).
  RectTransform& band = Widget(t.engine(), "band", canvasObject, {0, 0}, {1, 0.5f}, {0.5f, 0.5f}, {0, 0}, {-20, -20});
  // Hangs from the band's top-left corner, not the canvas's. The band's top is at h / 2 - 10, so
  // the bottom lies 5 + 40 below that: 305 on a 720 high screen.
  RectTransform& inner = Widget(t.engine(), "inner", band.object(), {0, 1}, {0, 1}, {0, 1}, {5, -5}, {30, 40});
  // The offset and size are fixed numbers taken from 1280x720, so on the larger screen the widget
  // keeps its 1152x432 and just its anchor point moves: x goes from 64 to 384.
  RectTransform& centre = Widget(t.engine(), "centre", canvasObject, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f},
                                 {0, -0.09f * 720}, {0.9f * 1280, 0.6f * 720});
  struct Case {
    float w, h;
  };
  for (Case c : {Case{1280, 720}, Case{1920, 1080}}) {
    // No layout call follows the resize, so the rects read below must already reflect the new
    // size.
    t.engine().screen().SetSize({c.w, c.h});
    ExpectRect(canvasRect.worldRect(), {0, 0, c.w, c.h}, "canvas");
    ExpectRect(corner.worldRect(), {c.w - 210, c.h - 120, 200, 100}, "corner");
    ExpectRect(band.worldRect(), {10, 10, c.w - 20, c.h / 2 - 20}, "band");
    ExpectRect(inner.worldRect(), {15, c.h / 2 - 10 - 5 - 40, 30, 40}, "inner");
    ExpectRect(centre.worldRect(), {c.w / 2 - 576, c.h / 2 - 64.8f - 216, 1152, 432}, "centre");
  }
}

TEST_F(RectLayoutTest, AChildFollowsItsParentsChanges) {
  t.engine().screen().SetSize({1280, 720});
  RectTransform& parent = Widget(t.engine(), "parent", canvasObject, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {200, 100});
  // Sits inside the parent's top-right corner: 200 - 10 and 100 - 10 give (190, 90).
  RectTransform& child = Widget(t.engine(), "child", parent.object(), {1, 1}, {1, 1}, {1, 1}, {0, 0}, {10, 10});
  ExpectRect(child.worldRect(), {190, 90, 10, 10}, "top-right corner");
  parent.SetSizeDelta({300, 200});
  ExpectRect(child.worldRect(), {290, 190, 10, 10}, "after the parent grew");
  // The parent's pivot is its bottom left, at the origin, so scaling doubles both the child's
  // distance from it and the child's size: (290, 190) becomes (580, 380) and 10 becomes 20.
  parent.transform().SetLocalScale({2, 2, 1});
  ExpectRect(child.worldRect(), {580, 380, 20, 20}, "after the parent was scaled");
}

TEST_F(RectLayoutTest, ScaleRotationAndCanvasScaleFactorApply) {
  t.engine().screen().SetSize({1280, 720});
  // The centre pivot lies at (100, 100) and stays there through scale and rotation. Doubled, the
  // 40x20 box reaches 40 left and 20 down from it, hence (60, 80).
  RectTransform& box = Widget(t.engine(), "box", canvasObject, {0, 0}, {0, 0}, {0.5f, 0.5f}, {100, 100}, {40, 20});
  box.transform().SetLocalScale({2, 2, 1});
  ExpectRect(box.worldRect(), {60, 80, 80, 40}, "scaled");
  box.transform().SetLocalEulerAngles({0, 0, 90});
  // A quarter turn swaps the extents about the pivot, so 80x40 at (60, 80) becomes 40x80 at (80,
  // 60).
  ExpectRect(box.worldRect(), {80, 60, 40, 80}, "turned a quarter");
  // The two points tell the turned box from the unturned one: it now covers y 60..140 but x
  // 80..120, so 35 above the centre is inside and 35 to the right is not.
  EXPECT_TRUE(box.ContainsScreenPoint({100, 135}));
  EXPECT_FALSE(box.ContainsScreenPoint({135, 100}));

  // With a factor of 2 the 1280x720 screen is 640x360 canvas units, and rect() is measured from
  // the canvas's centre pivot. The box's 100 units become 200 pixels and its 40x20 becomes 80x40,
  // so it starts at (160, 180).
  canvasObject.AddComponent<CanvasScaler>().SetScaleFactor(2);
  // Undoes the turn and the scale, so that the canvas factor alone accounts for the doubled size
  // below.
  box.transform().SetLocalEulerAngles({0, 0, 0});
  box.transform().SetLocalScale({1, 1, 1});
  ExpectRect(canvasRect.rect(), {-320, -180, 640, 360}, "canvas units");
  ExpectRect(box.worldRect(), {160, 180, 80, 40}, "pixels are units times the factor");
}

TEST_F(RectLayoutTest, TheTransformFollowsAndMovingItMovesTheAnchoredPosition) {
  t.engine().screen().SetSize({1280, 720});
  RectTransform& w = Widget(t.engine(), "w", canvasObject, {1, 0}, {1, 0}, {0.5f, 0.5f}, {-50, 50}, {20, 20});
  // The pass writes the anchored place into the transform: 1280 - 50 and 0 + 50 give (1230, 50).
  ui.UpdateLayout();
  EXPECT_NEAR(w.transform().position().x, 1230, 1e-3f);
  EXPECT_NEAR(w.transform().position().y, 50, 1e-3f);
  // A tween or game code that moves the object in world space.
  w.transform().SetPosition({1200, 100, 0});
  // The world position is turned back into an offset from the bottom-right anchor: 1200 - 1280 is
  // -80. The offset is what survives a resize, so at 800 wide the pivot lands on 720.
  EXPECT_NEAR(w.anchoredPosition().x, -80, 1e-3f);
  EXPECT_NEAR(w.anchoredPosition().y, 100, 1e-3f);
  t.engine().screen().SetSize({800, 600});
  ui.UpdateLayout();
  ExpectRect(w.worldRect(), {710, 90, 20, 20}, "still 80 from the right edge");
  EXPECT_NEAR(w.transform().position().x, 720, 1e-3f);
}

TEST_F(RectLayoutTest, LayoutGroupsPlaceActiveChildren) {
  t.engine().screen().SetSize({1000, 1000});
  RectTransform& column = Widget(t.engine(), "column", canvasObject, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {200, 300});
  auto& v = column.object().AddComponent<VerticalLayoutGroup>();
  v.SetPadding({10, 10, 20, 0});
  v.SetSpacing(5);
  // The column sets the width of its children but leaves their heights. Rows become 200 - 10 - 10
  // = 180 wide and keep 30 and 40.
  v.SetChildControlSize(true, false);
  // Without expansion the height left over stays empty under the last row instead of being shared
  // out.
  v.SetChildForceExpand(false, false);
  RectTransform& a = Widget(t.engine(), "a", column.object(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {50, 30});
  RectTransform& hidden = Widget(t.engine(), "h", column.object(), {}, {}, {}, {}, {50, 30});
  // Were this row counted, it would push the next one down by its 30 plus the spacing of 5.
  hidden.object().SetActive(false);
  RectTransform& b = Widget(t.engine(), "b", column.object(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {50, 40});
  ui.UpdateLayout();
  ExpectRect(a.worldRect(), {10, 300 - 20 - 30, 180, 30}, "first row under the top padding, full width");
  ExpectRect(b.worldRect(), {10, 300 - 20 - 30 - 5 - 40, 180, 40}, "second row; the inactive child takes no room");

  // The grid is 280 wide and its cells are 300, so not even one fits. It must still lay out one
  // column, with cells running past its right edge.
  RectTransform& grid = Widget(t.engine(), "grid", canvasObject, {0, 0}, {0, 0}, {0, 0}, {500, 0}, {0.28f * 1000, 300});
  auto& g = grid.object().AddComponent<GridLayoutGroup>();
  g.SetCellSize({300, 60});
  // Negative spacing makes rows overlap: the step is 60 - 5 = 55, so the cells' bottoms stand at
  // 190, 135 and 80.
  g.SetSpacing({0, -5});
  g.SetPadding({0, 0, 50, 0});
  RectTransform* cells[3];
  // The 10x10 given here is replaced by the cell size when the group lays them out.
  for (auto*& c : cells) c = &Widget(t.engine(), "cell", grid.object(), {}, {}, {0.5f, 0.5f}, {}, {10, 10});
  ui.UpdateLayout();
  for (int i = 0; i < 3; ++i)
    ExpectRect(cells[i]->worldRect(), {500, 300 - 50 - 60 - i * 55.0f, 300, 60}, "one column of overlapping cells");
}

}  // namespace
}  // namespace engine
