#include <gtest/gtest.h>

#include "engine/render/curve.h"
#include "engine/render/line_strip.h"
#include "engine/render/placeholder_font.h"
#include "engine/render/text_quads.h"

namespace engine {
namespace {

TEST(CurveTest, InterpolatesBetweenKeysAndHoldsBeyond) {
  Curve c{{0, 0.002f}, {0.9f, 0.005f}, {1, 0.002f}};
  const std::pair<float, float> cases[] = {{-1, 0.002f}, {0, 0.002f},  {0.45f, 0.0035f},
                                           {0.9f, 0.005f}, {0.95f, 0.0035f}, {2, 0.002f}};
  for (auto [t, v] : cases) EXPECT_NEAR(c.Evaluate(t), v, 1e-6f) << t;
  EXPECT_EQ(Curve{}.Evaluate(0.3f), 1);
}

TEST(LineStripTest, WidthFollowsTheCurveAndTheStripFacesTheCamera) {
  LineStrip line;
  line.points = {{0, 0, 5}, {1, 0, 5}, {3, 0, 5}};
  line.widthCurve = Curve{{0, 1}, {1, 3}};
  line.widthMultiplier = 0.1f;
  CameraView view;  // at the origin looking along +z
  Mesh& m = line.MeshFor(view);
  ASSERT_EQ(m.vertices.size(), 6u);
  // Point 1 lies a third of the way along the length: width 0.1 * (1 + 2/3).
  const float widths[] = {0.1f, 0.1f * (1 + 2.0f / 3), 0.3f};
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(Vec3::Distance(m.vertices[2 * i], m.vertices[2 * i + 1]), widths[i], 1e-4f);
    // Across the line and across the view: the strip spreads along y here.
    EXPECT_NEAR(m.vertices[2 * i].x, line.points[i].x, 1e-4f);
    EXPECT_NEAR(m.vertices[2 * i].z, 5, 1e-4f);
  }
  line.points.resize(1);
  EXPECT_TRUE(line.MeshFor(view).triangles.empty());
}

TEST(TextQuadsTest, AnchorsPlaceTheBlockAroundTheOrigin) {
  PlaceholderFont font;
  Mesh m;
  struct Case {
    TextAnchor anchor;
    float minX, maxY;  // as fractions of the width and height
  };
  const Case cases[] = {{TextAnchor::UpperLeft, 0, 0}, {TextAnchor::MiddleCenter, -0.5f, 0.5f}, {TextAnchor::LowerRight, -1, 1}};
  for (const Case& c : cases) {
    TextLayout layout;
    layout.lineHeight = 0.2f;
    layout.anchor = c.anchor;
    TextQuads::Build(m, "AB\nC", font, layout);
    ASSERT_EQ(m.vertices.size(), 12u);  // three glyphs
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
    for (Vec3 v : m.vertices) {
      minX = std::min(minX, v.x), maxX = std::max(maxX, v.x);
      minY = std::min(minY, v.y), maxY = std::max(maxY, v.y);
    }
    const float w = maxX - minX, h = maxY - minY;
    EXPECT_NEAR(h, 0.4f, 1e-4f);
    EXPECT_NEAR(minX, c.minX * w, 1e-4f);
    EXPECT_NEAR(maxY, c.maxY * h, 1e-4f);
  }
  TextQuads::Build(m, "\xE2\x82\xAC", font, {});  // a character the font lacks
  EXPECT_TRUE(m.vertices.empty());
}

}  // namespace
}  // namespace engine
