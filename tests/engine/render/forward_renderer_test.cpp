#include "engine/render/forward_renderer.h"

#include <epoxy/gl.h>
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

// Reads one face of a rendered cube map (row 0 at the top).
Image ReadFace(CubeMap& cube, int face) {
  GLuint fbo = 0;
  glGenFramebuffers(1, &fbo);
  glBindFramebuffer(GL_FRAMEBUFFER, fbo);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_CUBE_MAP_POSITIVE_X + face, cube.Handle(), 0);
  Image img = FrameCapture::Read(0, 0, cube.size(), cube.size());
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glDeleteFramebuffers(1, &fbo);
  return img;
}

TEST_F(ForwardRendererTest, CubeCaptureLaysFacesOutAsSamplingExpects) {
  ForwardRenderer renderer;
  auto box = MeshShapes::Box({1, 1, 1});
  auto marker = MeshShapes::Box({0.6f, 0.6f, 0.6f});
  Material red, green, white;
  for (Material* m : {&red, &green, &white}) m->lit = false;
  red.color = {1, 0, 0};
  green.color = {0, 1, 0};
  std::vector<DrawItem> items(3);
  items[0] = {box.get(), nullptr, &red, Mat4::Translation({3, 0, 0})};
  items[1] = {box.get(), nullptr, &green, Mat4::Translation({0, 0, 3})};
  // Seen from the centre toward +x: above and toward +z of the red box.
  items[2] = {marker.get(), nullptr, &white, Mat4::Translation({3, 1.5f, 1.5f})};
  CubeMap cube(32);
  renderer.CaptureCube(items, SceneLighting{}, cube, {0, 0, 0}, 0xFFFFFFFFu, nullptr);
  Image px = ReadFace(cube, 0), pz = ReadFace(cube, 4);
  EXPECT_GT(px.GetPixel(16, 16).r, 0.9f);
  EXPECT_LT(px.GetPixel(16, 16).g, 0.1f);
  EXPECT_GT(pz.GetPixel(16, 16).g, 0.9f);
  // On the +x face, +y lies toward t = 0 (the image's bottom rows) and +z toward s = 0 (left):
  // the marker shows at s = t = 0.25.
  EXPECT_GT(px.GetPixel(8, 23).g, 0.9f);
  EXPECT_LT(px.GetPixel(23, 8).r, 0.5f);  // the mirrored place shows the clear colour
}

}  // namespace
}  // namespace engine
