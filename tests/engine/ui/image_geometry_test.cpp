#include <gtest/gtest.h>

#include <memory>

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
  canvas.GetComponent<CanvasScaler>()->SetReferencePixelsPerUnit(200);  // borders drawn twice as large
  UiMesh mesh;
  image.Populate(mesh);
  EXPECT_NEAR(mesh.vertices[2].position.x, -100 + 32, 1e-4f);
  RectTransform::Of(image.object()).SetSizeDelta({40, 40});  // smaller than two borders of 32
  UiMesh small;
  image.Populate(small);
  EXPECT_NEAR(small.vertices[2].position.x, 0, 1e-4f) << "borders meet in the middle";
}

TEST_F(ImageGeometryTest, SimpleImagesAndRawImagesShowTheirTextureWindow) {
  sprite->rect = {16, 32, 32, 16};
  UiMesh mesh;
  image.Populate(mesh);
  ASSERT_EQ(mesh.quadCount(), 1u);
  EXPECT_EQ(mesh.vertices[0].uv, (Vec2{0.25f, 0.5f}));
  EXPECT_EQ(mesh.vertices[2].uv, (Vec2{0.75f, 0.75f}));
  RawImage& raw = UiBuilder::Rect(canvas, "raw", {100, 100}).object().AddComponent<RawImage>();
  raw.SetUvRect({0, 0, 3, 3});  // a ground texture tiled three times
  UiMesh tiled;
  raw.Populate(tiled);
  EXPECT_EQ(tiled.vertices[2].uv, (Vec2{3, 3}));
}

}  // namespace
}  // namespace engine
