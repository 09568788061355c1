/*
 * Asks images for their meshes and checks positions and texture coordinates against numbers worked
 * out by hand. The fixture gives a 200 x 100 panel a bordered sprite, with mesh coordinates
 * measured from the panel's centre. Plain and sliced meshes are read by vertex index; filled ones
 * are probed point by point with a small triangle sampler, so those tests do not depend on how the
 * sweep is cut into quads.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <optional>

#include "engine/ui/canvas_scaler.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/ui_image.h"
#include "ui_fixture.h"

namespace engine {
namespace {

class ImageGeometryTest : public UiFixture, public ::testing::Test {
 protected:
  // A 64x64 picture with 16-pixel borders, at one texture pixel per canvas unit.
  std::shared_ptr<Sprite> sprite = [] {
    // The test keeps this pointer too, so it can alter the sprite after it has been set on the
    // image. A border of 16 in a 64 texture gives the texture coordinate 0.25.
    auto s = std::make_shared<Sprite>();
    s->textureSize = {64, 64};
    s->rect = {0, 0, 64, 64};
    s->border = {16, 16, 16, 16};
    s->pixelsPerUnit = 100;
    return s;
  }();
  UiImage& image = build.Panel(canvas, "panel", {200, 100}, {1, 1, 1, 1});

  ImageGeometryTest() { image.SetSprite(sprite); }
};

TEST_F(ImageGeometryTest, SlicedKeepsItsBordersAndMayLeaveTheCentreOut) {
  image.SetType(UiImage::Type::Sliced);
  UiMesh mesh;
  image.Populate(mesh);
  // Three columns by three rows; without the centre eight remain. The first quad is the bottom
  // left one, with its inner corner 16 units in from {-100, -50}.
  ASSERT_EQ(mesh.quadCount(), 9u);
  const UiVertex& corner = mesh.vertices[2];  // top-right of the bottom-left quad
  EXPECT_NEAR(corner.position.x, -100 + 16, 1e-4f);
  EXPECT_NEAR(corner.position.y, -50 + 16, 1e-4f);
  EXPECT_NEAR(corner.uv.x, 0.25f, 1e-6f);
  image.SetFillCenter(false);
  UiMesh hollow;
  image.Populate(hollow);
  EXPECT_EQ(hollow.quadCount(), 8u);
}

TEST_F(ImageGeometryTest, BordersScaleWithTheReferenceDensityAndShrinkInSmallRects) {
  image.SetType(UiImage::Type::Sliced);
  // The density doubles from the sprite's 100, so 16 texels cover 32 units.
  canvas.GetComponent<CanvasScaler>()->SetReferencePixelsPerUnit(200);  // borders drawn twice as large
  UiMesh mesh;
  image.Populate(mesh);
  EXPECT_NEAR(mesh.vertices[2].position.x, -100 + 32, 1e-4f);
  RectTransform::Of(image.object()).SetSizeDelta({40, 40});  // smaller than two borders of 32
  UiMesh small;
  image.Populate(small);
  // Two borders of 32 need 64 units but only 40 are there, so each shrinks to 20 and the corner
  // lands at -20 + 20 = 0.
  EXPECT_NEAR(small.vertices[2].position.x, 0, 1e-4f) << "borders meet in the middle";
}

TEST_F(ImageGeometryTest, SimpleImagesAndRawImagesShowTheirTextureWindow) {
  sprite->rect = {16, 32, 32, 16};
  UiMesh mesh;
  image.Populate(mesh);
  ASSERT_EQ(mesh.quadCount(), 1u);
  // The window starts at 16/64 and 32/64 and ends at 48/64 both ways.
  EXPECT_EQ(mesh.vertices[0].uv, (Vec2{0.25f, 0.5f}));
  EXPECT_EQ(mesh.vertices[2].uv, (Vec2{0.75f, 0.75f}));
  RawImage& raw = UiBuilder::Rect(canvas, "raw", {100, 100}).object().AddComponent<RawImage>();
  raw.SetUvRect({0, 0, 3, 3});  // a ground texture tiled three times
  UiMesh tiled;
  raw.Populate(tiled);
  EXPECT_EQ(tiled.vertices[2].uv, (Vec2{3, 3}));
}

// Where the triangles of a mesh (two a quad) cover a point, the texture
// coordinate there; none when they do not.
std::optional<Vec2> Sample(const UiMesh& mesh, Vec2 p) {
  // Twice the signed area of the triangle a, b, c. The sign gives the winding.
  const auto cross = [](Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); };
  for (std::size_t q = 0; q + 3 < mesh.vertices.size(); q += 4)
    for (const auto& [i, j, k] : {std::array<std::size_t, 3>{0, 1, 2}, std::array<std::size_t, 3>{0, 2, 3}}) {
      const UiVertex &a = mesh.vertices[q + i], &b = mesh.vertices[q + j], &c = mesh.vertices[q + k];
      const float area = cross(a.position, b.position, c.position);
      // A quad may have a triangle with no area, which covers nothing and would lead to a division
      // by zero below.
      if (std::abs(area) < 1e-6f) continue;
      // Each weight is the share of the area opposite its corner. Dividing by the signed area
      // makes the weights positive inside for either winding, and points on an edge count as
      // covered.
      const float u = cross(b.position, c.position, p) / area, v = cross(c.position, a.position, p) / area;
      const float w = 1 - u - v;
      if (u < 0 || v < 0 || w < 0) continue;
      return a.uv * u + b.uv * v + c.uv * w;
    }
  return std::nullopt;
}

TEST_F(ImageGeometryTest, AFilledImageDrawsWhatItsAmountSweepsClockwiseFromTheTop) {
  image.SetFilled(true);
  // Points of the 200 x 100 rect by the angle they sit at, clockwise from the top.
  const struct {
    const char* where;
    Vec2 p;
    // Measured in degrees after the rect is scaled to a square: {90, 44} becomes {0.9, 0.88}, and
    // atan(0.9 / 0.88) is 45.6, not the 63.9 of the unscaled point. One eighth of a turn therefore
    // ends exactly at the corner.
    float angle;
  } points[] = {{"just right of the top", {5, 45}, 3.2f},     {"by the top-right corner", {90, 44}, 45.6f},
                {"right", {90, -5}, 96.3f},                   {"bottom-right", {60, -45}, 146.3f},
                {"just left of the bottom", {-5, -45}, 183.2f}, {"left", {-90, 5}, 276.3f},
                {"just left of the top", {-5, 45}, 356.8f}};
  // The amounts fall close to the points: 0.125 sweeps 45 degrees and just misses 45.6, and 0.99
  // sweeps 356.4 and misses 356.8. Nothing shows at 0, and 1.5 must draw the same points as a full
  // turn.
  for (const float amount : {0.0f, 0.1f, 0.125f, 0.3f, 0.5f, 0.76f, 0.99f, 1.0f, 1.5f}) {
    image.SetFillAmount(amount);
    UiMesh mesh;
    image.Populate(mesh);
    for (const auto& pt : points) {
      const std::optional<Vec2> uv = Sample(mesh, pt.p);
      EXPECT_EQ(uv.has_value(), pt.angle < 360 * amount) << pt.where << " at " << amount;
      if (uv) {
        // Filling cuts the picture without moving it: x 90 still shows 190 / 200 = 0.95 of its
        // width.
        EXPECT_NEAR(uv->x, (pt.p.x + 100) / 200, 1e-4f) << pt.where;
      }
    }
  }
  image.SetFillAmount(0.25f);
  UiMesh quart;
  image.Populate(quart);
  EXPECT_TRUE(Sample(quart, {99, 49}) && !Sample(quart, {-1, 49}) && !Sample(quart, {99, -1})) << "the top-right quarter";
}

TEST_F(ImageGeometryTest, AFilledSlicedFrameKeepsOnlyTheSweptPartOfItsRim) {
  image.SetType(UiImage::Type::Sliced);
  image.SetFillCenter(false);
  image.SetFilled(true);
  image.SetFillAmount(0.5f);
  UiMesh mesh;
  image.Populate(mesh);
  EXPECT_TRUE(Sample(mesh, {-95, 0}) == std::nullopt) << "left rim, past the sweep";
  const std::optional<Vec2> droite = Sample(mesh, {95, 0});
  ASSERT_TRUE(droite) << "right rim";
  // Five units in from the right edge are five texels, 1 - 5/64 = 0.922. A picture stretched over
  // the whole width would give 0.975.
  EXPECT_NEAR(droite->x, 1 - 5 / 64.0f, 1e-4f) << "the border keeps its texels";
  // This point lies in the swept right half, so only the missing centre can explain the gap.
  EXPECT_TRUE(Sample(mesh, {10, 0}) == std::nullopt) << "the centre stays out";
  EXPECT_TRUE(Sample(mesh, {10, -48}) && !Sample(mesh, {-10, -48})) << "the bottom rim up to half a turn";
}

}  // namespace
}  // namespace engine
