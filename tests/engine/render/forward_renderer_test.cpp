#include "engine/render/forward_renderer.h"

#include <gtest/gtest.h>

#include "engine/render/frame_capture.h"
#include "engine/render/mesh_shapes.h"
#include "engine/render/render_texture.h"
#include "headless_gl.h"

namespace engine {
namespace {

class ForwardRendererTest : public HeadlessGl {};

// Mean brightness of a rectangle of a picture.
float Brightness(const Image& img, int x0, int y0, int x1, int y1) {
  float sum = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      Color c = img.GetPixel(x, y);
      sum += (c.r + c.g + c.b) / 3;
    }
  return sum / static_cast<float>((x1 - x0) * (y1 - y0));
}

TEST_F(ForwardRendererTest, MarkerOnPlusXShowsOnTheRight) {
  ForwardRenderer renderer;
  ASSERT_TRUE(renderer.Ok());
  auto box = MeshShapes::Box({1, 1, 1});
  Material white;
  white.lit = false;
  std::vector<DrawItem> items(1);
  items[0].mesh = box.get();
  items[0].material = &white;
  items[0].model = Mat4::Translation({1.5f, 0, 4});

  RenderTexture target(80, 60);
  target.Bind();
  ViewSetup setup;
  setup.clear = ClearMode::Color;
  setup.clearColor = {0, 0, 0, 1};
  setup.view.viewport = {0, 0, 80, 60};
  SceneLighting lighting;
  renderer.RenderView(items, lighting, setup, setup.view.viewport);
  Image img = target.ReadPixels();
  EXPECT_GT(Brightness(img, 40, 0, 80, 60), 0.05f);
  EXPECT_EQ(Brightness(img, 0, 0, 40, 60), 0.0f);
}

TEST_F(ForwardRendererTest, CutoutDiscardsAndTransparencyBlends) {
  ForwardRenderer renderer;
  // Left half of the texture transparent, right half opaque.
  Image pixels(2, 1);
  pixels.SetPixel(0, 0, {1, 1, 1, 0});
  pixels.SetPixel(1, 0, {1, 1, 1, 1});
  auto texture = std::make_shared<Texture>(pixels);
  texture->filter = false;
  texture->mipmaps = false;
  auto quad = MeshShapes::Quad(2, 2);
  Material cutout;
  cutout.lit = false;
  cutout.mainTexture = texture;
  cutout.renderMode = RenderMode::Cutout;
  Material glass;
  glass.lit = false;
  glass.color = {1, 0, 0, 0.5f};
  glass.renderMode = RenderMode::Transparent;
  std::vector<DrawItem> items(2);
  items[0].mesh = quad.get();
  items[0].material = &cutout;
  items[0].model = Mat4::Translation({0, 0.5f, 1});
  items[1].mesh = quad.get();
  items[1].material = &glass;
  items[1].model = Mat4::Translation({0, -1.5f, 1});

  RenderTexture target(40, 40);
  target.Bind();
  ViewSetup setup;
  setup.clear = ClearMode::Color;
  setup.clearColor = {0, 0, 0, 1};
  setup.view.orthographic = true;
  setup.view.orthographicSize = 1;
  setup.view.viewport = {0, 0, 40, 40};
  renderer.RenderView(items, SceneLighting{}, setup, setup.view.viewport);
  Image img = target.ReadPixels();
  EXPECT_EQ(Brightness(img, 2, 2, 18, 18), 0.0f);    // cut out: the black clear shows
  EXPECT_GT(Brightness(img, 22, 2, 38, 18), 0.95f);  // kept
  Color blended = img.GetPixel(20, 35);
  EXPECT_NEAR(blended.r, 0.5f, 0.03f);
  EXPECT_NEAR(blended.g, 0, 0.01f);
  EXPECT_EQ(blended.a, 1);  // blending keeps the target opaque
}

}  // namespace
}  // namespace engine
