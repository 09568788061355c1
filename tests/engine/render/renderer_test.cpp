/*
 * Draws small scenes through the engine into a headless window and checks single pixels of the
 * captured picture. Each test builds its scene on a fresh fixture, and Frame() steps the engine
 * before it captures, so a change made between two calls shows in the second. Colours are unlit
 * and flat, which lets a pixel be compared with the colour given. Captured rows run from the top
 * down, while screen points and pixel rectangles count from the bottom, so y is turned over where
 * the two meet.
 */
#include "engine/render/renderer.h"

#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/cube_map.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/mesh_shapes.h"
#include "headless_gl.h"
#include "support/test_engine.h"

namespace engine {
namespace {

// Paints a red square in the middle of the window, as a UI would.
class RedSquare : public UiOverlay {
 public:
  // At 160 x 120 the square covers x 40 to 119 and y 30 to 89, so (80, 60) is inside and (5, 5)
  // outside. The scissor test is switched off again because GL would otherwise keep it on, and it
  // would clip later clears and draws.
  void DrawOverlay(int width, int height) override {
    glEnable(GL_SCISSOR_TEST);
    glScissor(width / 4, height / 4, width / 2, height / 2);
    glClearColor(1, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
  }
};

// Allows just under 0.02 per channel, about 5 steps of 255, for rounding on the way through the
// GPU. Alpha is left out, so a test that cares about it has to check it itself.
bool Near(Color a, Color b, float eps = 0.02f) {
  return std::fabs(a.r - b.r) < eps && std::fabs(a.g - b.g) < eps && std::fabs(a.b - b.b) < eps;
}

class RendererTest : public HeadlessGl {
 protected:
  void SetUp() override {
    HeadlessGl::SetUp();
    renderer_ = &test_->AddSystem<Renderer>(window_.get());
    ASSERT_TRUE(renderer_->drawing());
  }
  Camera& AddCamera(Color clear, float depth = 0) {
    SceneObject& o = test_->CreateObject("camera");
    Camera& c = o.AddComponent<Camera>();
    c.clearFlags = ClearMode::Color;
    c.backgroundColor = clear;
    c.depth = depth;
    return c;
  }
  SceneObject& AddBox(Vec3 position, Vec3 size, Color color) {
    SceneObject& o = test_->CreateObject("box");
    o.transform().SetPosition(position);
    auto material = std::make_shared<Material>();
    material->color = color;
    material->lit = false;
    o.AddComponent<MeshRenderer>(MeshShapes::Box(size), material);
    return o;
  }
  Image Frame(bool withUi = true) {
    test_.Step();
    return renderer_->RenderAndCapture(withUi);
  }

  testing_support::TestEngine test_;
  Renderer* renderer_ = nullptr;
};

const Color kBlue{0, 0, 1}, kRed{1, 0, 0}, kGreen{0, 1, 0}, kWhite{1, 1, 1};

TEST_F(RendererTest, CaptureWithAndWithoutTheUi) {
  AddCamera(kBlue);
  RedSquare overlay;
  renderer_->SetOverlay(&overlay);
  Image plain = Frame(false), withUi = Frame(true);
  ASSERT_EQ(plain.width, window_->width());
  ASSERT_EQ(plain.height, window_->height());
  EXPECT_TRUE(Near(plain.GetPixel(80, 60), kBlue));
  EXPECT_TRUE(Near(withUi.GetPixel(80, 60), kRed));
  EXPECT_TRUE(Near(withUi.GetPixel(5, 5), kBlue));
  EXPECT_EQ(withUi.GetPixel(5, 5).a, 1);
  // The overlay is a local and the renderer was given its address, so it is taken back before the
  // overlay goes.
  renderer_->SetOverlay(nullptr);
}

TEST_F(RendererTest, HalfRenderScaleStillFillsTheWindow) {
  Camera& camera = AddCamera(kGreen);
  // A white box whose right edge falls on an odd pixel at full size.
  AddBox({0.3f, 0, 5}, {1, 1, 1}, kWhite);
  Image full = Frame();
  renderer_->SetRenderScale(0.5f);
  Image half = Frame();
  EXPECT_EQ(renderer_->frameTarget().width(), window_->width() / 2);
  EXPECT_EQ(renderer_->frameTarget().height(), window_->height() / 2);
  ASSERT_EQ(half.width, full.width);
  ASSERT_EQ(half.height, full.height);
  for (auto [x, y] : {std::pair{0, 0}, {159, 0}, {0, 119}, {159, 119}}) EXPECT_TRUE(Near(half.GetPixel(x, y), kGreen));
  // The box stays where it was, within the coarser pixels.
  Vec3 centre = camera.WorldToScreenPoint({0.3f, 0, 5});
  // Screen points count y from the bottom and image rows from the top: in 120 rows a y of 60 is
  // row 59.
  int x = static_cast<int>(centre.x), y = half.height - 1 - static_cast<int>(centre.y);
  EXPECT_TRUE(Near(half.GetPixel(x, y), kWhite));
  EXPECT_TRUE(Near(full.GetPixel(x, y), kWhite));
  renderer_->SetRenderScale(1);
}

TEST_F(RendererTest, CamerasDrawByDepthIntoTheirRectangles) {
  Camera& back = AddCamera(kBlue, 0);
  Camera& corner = AddCamera(kRed, 1);
  corner.SetPixelRect({0, 0, 80, 60});  // bottom-left quarter
  Image img = Frame();
  EXPECT_TRUE(Near(img.GetPixel(10, 110), kRed));  // image rows run top down
  EXPECT_TRUE(Near(img.GetPixel(150, 10), kBlue));
  EXPECT_TRUE(Near(img.GetPixel(90, 110), kBlue));
  back.depth = 2;  // now drawn last, over the corner
  img = Frame();
  EXPECT_TRUE(Near(img.GetPixel(10, 110), kBlue));
  back.SetEnabled(false);
  img = Frame();
  EXPECT_TRUE(Near(img.GetPixel(10, 110), kRed));
  EXPECT_TRUE(Near(img.GetPixel(150, 10), Color{0, 0, 0}));  // no camera covers it
}

// Each frame starts from the cameras' backgrounds, never from what the last
// frame left: a box hidden since shows nowhere, whichever way the camera
// over the whole screen clears.
TEST_F(RendererTest, AHiddenBoxLeavesNoTraceWhateverTheCameraClears) {
  struct Case {
    const char* what;
    ClearMode clear;
    bool sky;
    Color background;
  };
  const Color kSky{0.2f, 0.6f, 0.3f};
  const Case cases[] = {
      {"a colour", ClearMode::Color, false, kBlue},
      {"the sky", ClearMode::Sky, true, kSky},
      {"the sky, without one", ClearMode::Sky, false, kBlue},
      {"the depth only: the screen's black", ClearMode::DepthOnly, false, Color{0, 0, 0}},
  };
  Camera& camera = AddCamera(kBlue);
  SceneObject& box = AddBox({0, 0, 3}, {1, 1, 1}, kWhite);
  for (const Case& c : cases) {
    camera.clearFlags = c.clear;
    // The cube map has one colour in every direction, so the pixel checked doesn't depend on where
    // the camera looks. Null stands for no sky, and the camera then falls back to its background
    // colour.
    renderer_->environment().sky = c.sky ? std::make_shared<CubeMap>(4, [&](Vec3) { return kSky; }) : nullptr;
    box.SetActive(true);
    // The box is drawn first so that there is something to leave behind in the same pixel.
    EXPECT_TRUE(Near(Frame().GetPixel(80, 60), kWhite)) << c.what;
    box.SetActive(false);
    EXPECT_TRUE(Near(Frame().GetPixel(80, 60), c.background, 0.03f)) << c.what;
  }
}

TEST_F(RendererTest, WorldAxesShowWhereTheThrowerExpectsThem) {
  struct Case {
    const char* what;
    Vec3 euler, marker;
    bool right, top;  // where the marker must show
  };
  const Case cases[] = {
      {"looking along +z, +x is on the right", {0, 0, 0}, {1, 0, 4}, true, false},
      {"looking back along -z, +x is on the left", {0, 180, 0}, {1, 0, -4}, false, false},
      {"looking down, +x is on the right", {90, 0, 0}, {1, -4, 0}, true, false},
      {"looking down, +z is at the top", {90, 0, 0}, {0, -4, 1}, false, true},
  };
  Camera& camera = AddCamera(kBlue);
  SceneObject& marker = AddBox({}, {0.5f, 0.5f, 0.5f}, kWhite);
  for (const Case& c : cases) {
    camera.transform().SetRotation(Quat::Euler(c.euler));
    marker.transform().SetPosition(c.marker);
    Image img = Frame();
    Vec3 at = camera.WorldToScreenPoint(c.marker);
    // The window's middle is (80, 60). Five pixels beyond it are asked for, so a marker straight
    // ahead on one axis counts as neither right nor top: looking down at {0, -4, 1}, x stays at 80
    // and right is false.
    EXPECT_EQ(at.x > 85, c.right) << c.what;
    EXPECT_EQ(at.y > 65, c.top) << c.what;
    // Image rows run top down.
    EXPECT_TRUE(Near(img.GetPixel(static_cast<int>(at.x), img.height - 1 - static_cast<int>(at.y)), kWhite)) << c.what;
  }
}

TEST_F(RendererTest, CullingMaskHidesLayers) {
  Camera& camera = AddCamera(kBlue);
  SceneObject& box = AddBox({0, 0, 3}, {1, 1, 1}, kWhite);
  box.SetLayer(5);
  EXPECT_TRUE(Near(Frame().GetPixel(80, 60), kWhite));
  // Clears bit 5 alone, so layer 5 is hidden from this camera and other layers stay as they were.
  camera.cullingMask &= ~(1u << 5);
  EXPECT_TRUE(Near(Frame().GetPixel(80, 60), kBlue));
}

TEST_F(RendererTest, RenderTextureCameraLeavesTheScreenAlone) {
  AddCamera(kBlue, 0);
  // Depth 5 puts this camera after the blue one, so if it drew to the screen its red would cover
  // the blue.
  Camera& offscreen = AddCamera(kRed, 5);
  offscreen.targetTexture = std::make_shared<RenderTexture>(32, 16);
  Image screen = Frame();
  EXPECT_TRUE(Near(screen.GetPixel(80, 60), kBlue));
  Image texture = offscreen.targetTexture->ReadPixels();
  ASSERT_EQ(texture.width, 32);
  EXPECT_TRUE(Near(texture.GetPixel(16, 8), kRed));
}

TEST_F(RendererTest, TexturePixelsWrittenFromTheCpuReachTheScreen) {
  Camera& camera = AddCamera(kBlue);
  camera.orthographic = true;
  // The size is half the view's height, so the view is 1 high and 160 / 120 = 4/3 wide, which the
  // quad's scale below matches. Each of the 4 x 4 pixels then covers 40 x 30 on the screen, and
  // (150, 10) falls in pixel (3, 0).
  camera.orthographicSize = 0.5f;
  // A textured quad that fills the view.
  Image pixels(4, 4);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) pixels.SetPixel(x, y, kGreen);
  auto texture = std::make_shared<Texture>(pixels);
  texture->filter = false;
  texture->mipmaps = false;
  auto material = std::make_shared<Material>();
  material->mainTexture = texture;
  material->lit = false;
  SceneObject& quad = test_->CreateObject("quad");
  quad.transform().SetPosition({0, 0, 1});
  quad.transform().SetLocalScale({4.0f / 3, 1, 1});
  quad.AddComponent<MeshRenderer>(MeshShapes::Quad(), material);
  Image before = Frame();
  EXPECT_TRUE(Near(before.GetPixel(150, 10), kGreen));
  // Turn the top-right pixel red: only the top-right of the screen changes.
  Image red(1, 1);
  red.SetPixel(0, 0, kRed);
  // Comes after a frame has been drawn, so it must reach a texture already in use. The CPU copy
  // changes at once, before the next frame.
  texture->SetPixels(3, 0, red);
  EXPECT_TRUE(Near(texture->GetPixel(3, 0), kRed));
  Image after = Frame();
  EXPECT_TRUE(Near(after.GetPixel(150, 10), kRed));
  EXPECT_TRUE(Near(after.GetPixel(10, 110), kGreen));
  EXPECT_TRUE(Near(after.GetPixel(150, 110), kGreen));
}

// A quad filling an orthographic view of size 0.5 at 160 x 120, showing texture.
void Shows(Engine& engine, std::shared_ptr<Texture> texture) {
  texture->filter = false;
  texture->mipmaps = false;
  auto material = std::make_shared<Material>();
  material->mainTexture = std::move(texture);
  material->lit = false;
  SceneObject& quad = engine.CreateObject("quad");
  quad.transform().SetPosition({0, 0, 1});
  quad.transform().SetLocalScale({4.0f / 3, 1, 1});
  quad.AddComponent<MeshRenderer>(MeshShapes::Quad(), material);
}

// Left half red, right half green.
Image Halves(int width, int height) {
  Image image(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) image.SetPixel(x, y, x < width / 2 ? kRed : kGreen);
  return image;
}

// A picture taller than the bands it goes up in keeps its rows in order, and
// so does a block written across bands.
TEST_F(RendererTest, TallPicturesReachTheScreenRowForRow) {
  Camera& camera = AddCamera(kBlue);
  camera.orthographic = true;
  camera.orthographicSize = 0.5f;
  // As many rows as the window is high, so screen row y shows texture row y. The 2 columns are 80
  // wide each: x = 40 shows the first, x = 120 the second.
  const int rows = 120;
  auto shade = [&](int y) {
    // Runs from blue at row 0 to red at row 119, about 0.008 a row, so 0.03 forgives a slip of
    // three rows but not bands out of order.
    const float t = static_cast<float>(y) / (rows - 1);
    return Color{t, 0, 1 - t, 1};
  };
  Image pixels(2, rows);
  for (int y = 0; y < rows; ++y)
    for (int x = 0; x < 2; ++x) pixels.SetPixel(x, y, shade(y));
  auto texture = std::make_shared<Texture>(pixels);
  Shows(test_.engine(), texture);
  const Image before = Frame();
  for (int y : {1, 31, 33, 64, 95, 97, 118}) EXPECT_TRUE(Near(before.GetPixel(40, y), shade(y), 0.03f)) << y;
  Image green(1, 70);
  for (int y = 0; y < green.height; ++y) green.SetPixel(0, y, kGreen);
  // Fills rows 20 to 89 of the right column. Rows 19 and 90 just outside it, and the left column,
  // must keep their shades.
  texture->SetPixels(1, 20, green);
  const Image after = Frame();
  for (int y : {1, 19, 90, 118}) EXPECT_TRUE(Near(after.GetPixel(120, y), shade(y), 0.03f)) << y;
  for (int y : {21, 31, 33, 64, 88}) EXPECT_TRUE(Near(after.GetPixel(120, y), kGreen)) << y;
  for (int y : {21, 64, 88}) EXPECT_TRUE(Near(after.GetPixel(40, y), shade(y), 0.03f)) << y;
}

// A texture that lets its pixels go draws as one that keeps them, then reads
// empty; a write gives it pixels again, blank around what was written.
TEST_F(RendererTest, LetGoPixelsDrawAsKeptOnesAndAWriteBringsThemBack) {
  Camera& camera = AddCamera(kBlue);
  camera.orthographic = true;
  camera.orthographicSize = 0.5f;
  auto texture = std::make_shared<Texture>(Halves(8, 8));
  texture->keepPixels = false;
  Shows(test_.engine(), texture);
  const Image first = Frame();
  EXPECT_TRUE(Near(first.GetPixel(40, 60), kRed));
  EXPECT_TRUE(Near(first.GetPixel(120, 60), kGreen));
  // The pixels are gone once the texture has been drawn, but its size stays known. GetPixel then
  // gives alpha 0 instead of failing.
  EXPECT_TRUE(texture->pixels().Empty());
  EXPECT_EQ(texture->width(), 8);
  EXPECT_EQ(texture->GetPixel(1, 1).a, 0);
  const Image again = Frame();  // still on the GPU
  EXPECT_TRUE(Near(again.GetPixel(40, 60), kRed));
  Image blue(4, 8);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 4; ++x) blue.SetPixel(x, y, kBlue);
  // The write starts a new picture with only columns 4 to 7 filled. The red half isn't brought
  // back from the GPU, so (1, 1) still reads blank.
  texture->SetPixels(4, 0, blue);
  ASSERT_FALSE(texture->pixels().Empty());
  EXPECT_EQ(texture->GetPixel(1, 1).a, 0);  // blank: not written again
  const Image written = Frame();
  EXPECT_TRUE(Near(written.GetPixel(120, 60), kBlue));
}

// A painted texture is painted once, when first drawn or read, into the
// picture its painter gives.
TEST_F(RendererTest, APaintedTextureIsPaintedOnlyWhenFirstNeeded) {
  Camera& camera = AddCamera(kBlue);
  camera.orthographic = true;
  camera.orthographicSize = 0.5f;
  int paints = 0;
  // Three textures share this painter and its counter: one is drawn, one read and one left alone,
  // so the total tells when painting happened.
  auto painter = [&paints] {
    ++paints;
    return Halves(8, 8);
  };
  auto drawn = Texture::Painted(8, 8, painter);
  auto read = Texture::Painted(8, 8, painter);
  auto unused = Texture::Painted(8, 8, painter);
  EXPECT_EQ(drawn->width(), 8);
  EXPECT_EQ(paints, 0);
  Shows(test_.engine(), drawn);
  const Image frame = Frame();
  EXPECT_EQ(paints, 1);
  EXPECT_TRUE(Near(frame.GetPixel(40, 60), kRed));
  EXPECT_TRUE(Near(frame.GetPixel(120, 60), kGreen));
  Frame();
  EXPECT_TRUE(Near(read->GetPixel(7, 0), kGreen));
  EXPECT_EQ(read->pixels().rgba, Halves(8, 8).rgba);
  // One for drawn and one for read: the second frame, and pixels() after GetPixel, paint nothing
  // more, and unused isn't painted at all.
  EXPECT_EQ(paints, 2);
  // The painter's 2 x 2 doesn't fit the 4 x 4 promised, and the promised size wins.
  EXPECT_TRUE(Texture::Painted(4, 4, [] { return Image(2, 2); })->pixels().width == 4);  // a wrong size is blank
}

}  // namespace
}  // namespace engine
