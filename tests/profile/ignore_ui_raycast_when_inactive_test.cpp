/*
 * Checks a raycast filter that accepts hits on a panel only while its object is active in the
 * hierarchy. Both tests put the filter on a panel, turn off the panel or its parent, and ask the
 * filter directly; the first also goes through the UI system's own raycast.
 */
#include "profile/ignore_ui_raycast_when_inactive.h"

#include <gtest/gtest.h>

#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_system.h"
#include "support/test_engine.h"

namespace game_test {
namespace {

TEST(IgnoreUiRaycastWhenInactive, HitsCountOnlyWhileTheObjectIsActive) {
  testing_support::TestEngine te;
  engine::UiSystem& ui = engine::UiSystem::Of(te.engine());
  engine::SceneObject& canvas = engine::UiBuilder::Canvas(te.engine());
  engine::UiImage& panel = engine::UiBuilder().Panel(canvas, "Panneau", {400, 400}, {1, 1, 1, 1});
  auto& filter = panel.object().AddComponent<game::IgnoreUiRaycastWhenInactive>();
  const engine::Vec2 centre = te.engine().screen().size() * 0.5f;

  // Layout runs first because the raycast needs the panel's computed rectangle.
  ui.UpdateLayout();
  EXPECT_EQ(ui.Raycast(centre), &panel.object());
  EXPECT_TRUE(filter.IsRaycastLocationValid({-1000, -1000}));  // the point plays no part

  panel.object().SetActive(false);
  // Asked directly as well, since an empty raycast alone would not show that the filter refused.
  EXPECT_FALSE(filter.IsRaycastLocationValid(centre));
  EXPECT_EQ(ui.Raycast(centre), nullptr);
}

// The filter asks the hierarchy, not the object's own flag: a panel left on
// under a parent turned off takes no hit.
TEST(IgnoreUiRaycastWhenInactive, AnInactiveParentStopsTheHitThroughTheFilter) {
  testing_support::TestEngine te;
  engine::SceneObject& canvas = engine::UiBuilder::Canvas(te.engine());
  engine::SceneObject& parent = te->CreateObject("Groupe", &canvas);
  engine::UiImage& panel = engine::UiBuilder().Panel(parent, "Panneau", {400, 400}, {1, 1, 1, 1});
  auto& filter = panel.object().AddComponent<game::IgnoreUiRaycastWhenInactive>();
  const engine::Vec2 centre = te.engine().screen().size() * 0.5f;

  EXPECT_TRUE(filter.IsRaycastLocationValid(centre));
  parent.SetActive(false);
  // The panel's own flag is still on, so the refusal below can only come from the parent.
  ASSERT_TRUE(panel.object().activeSelf());
  EXPECT_FALSE(filter.IsRaycastLocationValid(centre));
  // Turning the parent back on is enough; nothing has to be reset on the filter.
  parent.SetActive(true);
  EXPECT_TRUE(filter.IsRaycastLocationValid(centre));
}

}  // namespace
}  // namespace game_test
