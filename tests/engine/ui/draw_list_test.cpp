/*
 * Builds the draw list from small widget trees and inspects the vertices and batches that come
 * out. One test covers drawing order, group opacity and the sharing of batches, the other clipping
 * by a scroll view and the placing of text. A quad takes four vertices, which is how the counts
 * translate into widgets.
 */
#include <gtest/gtest.h>

#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/text_rasterizer.h"
#include "engine/ui/ui_draw_list.h"
#include "engine/ui/ui_image.h"
#include "ui_fixture.h"

namespace engine {
namespace {

class DrawListTest : public UiFixture, public ::testing::Test {};

TEST_F(DrawListTest, WidgetsDrawInHierarchyOrderWithGroupOpacity) {
  UiImage& back = build.Panel(canvas, "back", {100, 100}, {1, 0, 0, 1});
  SceneObject& group = UiBuilder::Rect(canvas, "group", {100, 100}).object();
  group.AddComponent<CanvasGroup>().SetAlpha(0.5f);
  UiImage& front = build.Panel(group, "front", {50, 50}, {0, 1, 0, 0.8f});
  build.Panel(canvas, "invisible", {10, 10}, {1, 1, 1, 0});
  UiDrawList list;
  list.Build(ui);
  ASSERT_EQ(list.vertices().size(), 8u) << "a fully transparent widget draws nothing";
  EXPECT_EQ(list.vertices()[0].color, back.color());
  // The panel's own alpha of 0.8 times the group's 0.5. Vertex 4 opens the second quad, whose
  // lower left corner is the centre {640, 360} less half of 50.
  EXPECT_NEAR(list.vertices()[4].color.a, 0.4f, 1e-6f);
  EXPECT_EQ(list.vertices()[4].position, (Vec2{615, 335}));
  EXPECT_EQ(list.batches().size(), 1u) << "plain quads share one batch";
  front.object().SetActive(false);
  // A rebuild replaces the earlier content: only the back panel's four vertices remain.
  list.Build(ui);
  EXPECT_EQ(list.vertices().size(), 4u);
}

TEST_F(DrawListTest, AScrollViewClipsItsContentAndTextHasItsOwnPicture) {
  ScrollRect& scroll = build.MakeScrollView(canvas, "scroll", {400, 300}, {380, 1000});
  for (int i = 0; i < 10; ++i) {
    RectTransform& row = build.Panel(scroll.content()->object(), "row", {380, 90}, {1, 1, 1, 1}).rectTransform();
    row.SetAnchors({0, 1}, {0, 1});
    row.SetPivot({0, 1});
    // Rows hang from the top of the content, 90 high at a pitch of 100. Rows 0 to 2 start 0, 100
    // and 200 down, inside the 280 that show; row 3 starts at 300 and is left out.
    row.SetAnchoredPosition({0, -100.0f * static_cast<float>(i)});
  }
  build.Label(canvas, "title", "Règles du jeu", {300, 40});
  UiDrawList list;
  list.Build(ui);
  int clippedQuads = 0;
  bool textSeen = false;
  for (const UiDrawBatch& b : list.batches()) {
    if (b.clipped) {
      // Quads are summed over the clipped batches, so the test does not depend on how the rows are
      // split among them.
      clippedQuads += static_cast<int>(b.vertexCount / 4);
      EXPECT_EQ(b.clip, scroll.viewport()->worldRect());
    }
    if (b.texture.text) {
      textSeen = true;
      const UiDrawVertex& v = list.vertices()[b.firstVertex];
      EXPECT_EQ(v.position.x, std::round(v.position.x)) << "text lands on whole pixels";
      EXPECT_EQ(b.vertexCount, 4u);
    }
  }
  EXPECT_EQ(clippedQuads, 3) << "only the rows that show in the 280-high viewport";
  EXPECT_TRUE(textSeen);
}

}  // namespace
}  // namespace engine
