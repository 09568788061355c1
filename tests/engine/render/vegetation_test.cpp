#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/render/camera.h"
#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"
#include "engine/render/vegetation_layers.h"
#include "headless_gl.h"
#include "support/test_engine.h"

namespace engine {
namespace {

VegetationKind Kind(float perSquareMetre, std::shared_ptr<const Image> density = nullptr) {
  VegetationKind k;
  k.perSquareMetre = perSquareMetre;
  k.density = std::move(density);
  k.minHeight = 0.2f;
  k.maxHeight = 0.6f;
  k.minWidth = 0.1f;
  k.maxWidth = 0.3f;
  return k;
}

// A map bright on its left half only (u < 0.5).
std::shared_ptr<const Image> LeftHalf() {
  auto map = std::make_shared<Image>(8, 4);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 8; ++x) map->SetPixel(x, y, x < 4 ? Color{1, 1, 1, 1} : Color{0, 0, 0, 1});
  return map;
}


TEST(Vegetation, PlantsGrowWhereTheirMapIsBrightWithVariedSizeAndDryness) {
  testing_support::TestEngine test;
  VegetationLayers& v = test->CreateObject("plants").AddComponent<VegetationLayers>();
  v.size = {10, 10};
  v.SetKinds({Kind(20, LeftHalf()), Kind(5)});
  const auto& gauche = v.Plants(0);
  ASSERT_GT(gauche.size(), 700u);
  EXPECT_LT(gauche.size(), 1100u);  // about 20 a square metre over half of 100
  float hMin = 1, hMax = 0, sechesMin = 1, sechesMax = 0;
  for (const auto& p : gauche) {
    EXPECT_LT(p.position.x, 0.2f);
    EXPECT_GE(p.height, 0.2f);
    EXPECT_LE(p.height, 0.6f);
    EXPECT_GE(p.width, 0.1f);
    EXPECT_LE(p.width, 0.3f);
    hMin = std::min(hMin, p.height);
    hMax = std::max(hMax, p.height);
    sechesMin = std::min(sechesMin, p.dryness);
    sechesMax = std::max(sechesMax, p.dryness);
  }
  EXPECT_GT(hMax - hMin, 0.2f);
  EXPECT_LT(sechesMin, 0.1f);
  EXPECT_GT(sechesMax, 0.9f);
  // Without a map, everywhere.
  const auto& partout = v.Plants(1);
  EXPECT_TRUE(std::any_of(partout.begin(), partout.end(), [](const auto& p) { return p.position.x > 3; }));
}

TEST(Vegetation, TheDetailDensityIsTheFractionDrawn) {
  testing_support::TestEngine test;
  VegetationLayers& v = test->CreateObject("plants").AddComponent<VegetationLayers>();
  v.SetKinds({Kind(30)});
  const float n = static_cast<float>(v.Plants(0).size());
  for (float d : {0.0f, 0.25f, 0.5f, 1.0f}) {
    v.detailDensity = d;
    EXPECT_NEAR(static_cast<float>(v.DrawnCount(0)), n * d, n * 0.03f) << d;
  }
  v.detailDensity = 0.3f;
  const int avant = v.DrawnCount(0);
  v.detailDensity = 0.6f;
  EXPECT_GT(v.DrawnCount(0), avant);  // the same plants and more: nothing regrows
}

TEST(Vegetation, KindsAreReadAsACopyAndWrittenBackWhole) {
  testing_support::TestEngine test;
  VegetationLayers& v = test->CreateObject("plants").AddComponent<VegetationLayers>();
  v.SetKinds({Kind(10), Kind(10), Kind(10)});
  v.Plants(0);
  const auto generation = v.generation();
  std::vector<VegetationKind> copie = v.kinds();
  for (VegetationKind& k : copie) {
    k.healthyColor = {0.2f, 0.9f, 0.3f, 1};
    k.maxHeight = 1.2f;
  }
  EXPECT_EQ(v.kind(1).maxHeight, 0.6f);  // the copy is not the list
  v.Plants(0);
  EXPECT_EQ(v.generation(), generation);
  v.SetKinds(copie);
  EXPECT_EQ(v.kindCount(), 3);
  EXPECT_EQ(v.kind(2).healthyColor, (Color{0.2f, 0.9f, 0.3f, 1}));
  v.Plants(0);
  EXPECT_NE(v.generation(), generation);  // written back: grown again with the new sizes
  EXPECT_TRUE(std::any_of(v.Plants(0).begin(), v.Plants(0).end(), [](const auto& p) { return p.height > 0.6f; }));
}

class VegetationDrawing : public HeadlessGl {};

// Grass in front of a camera shows in the healthy colour; with the wind it
// moves from frame to frame; at density 0 nothing is drawn.
TEST_F(VegetationDrawing, GrassIsDrawnTintedWavesAndThinsOut) {
  testing_support::TestEngine test;
  Renderer& renderer = test->AddSystem<Renderer>(window_.get());
  ASSERT_TRUE(renderer.drawing());
  Camera& camera = test->CreateObject("camera").AddComponent<Camera>();
  camera.clearFlags = ClearMode::Color;
  camera.backgroundColor = {0, 0, 0, 1};
  camera.transform().SetPosition({0, 0.3f, -2});
  camera.transform().LookAt({0, 0.2f, 0});
  VegetationLayers& v = test->CreateObject("plants").AddComponent<VegetationLayers>();
  v.size = {3, 3};
  Image blanc(8, 8);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) blanc.SetPixel(x, y, {1, 1, 1, x > 1 && x < 6 ? 1.0f : 0.0f});
  VegetationKind k = Kind(60);
  k.texture = std::make_shared<Texture>(blanc);
  k.healthyColor = {0, 1, 0, 1};
  k.dryColor = {0, 1, 0, 1};
  v.SetKinds({k});
  auto vert = [](const Image& im) {
    int n = 0;
    for (int y = 0; y < im.height; ++y)
      for (int x = 0; x < im.width; ++x) {
        const auto* p = im.Pixel(x, y);
        n += p[1] > 60 && p[0] < 30 && p[2] < 30;
      }
    return n;
  };
  test.Step();
  const Image calme = renderer.RenderAndCapture(false);
  EXPECT_GT(vert(calme), calme.width * calme.height / 10);

  v.waveStrength = 1;
  v.waveSpeed = 0.5f;
  test.Step(10);
  const Image a = renderer.RenderAndCapture(false);
  test.Step(10);
  const Image b = renderer.RenderAndCapture(false);
  EXPECT_NE(a.rgba, b.rgba);

  v.detailDensity = 0;
  test.Step();
  EXPECT_EQ(vert(renderer.RenderAndCapture(false)), 0);
}

// A picture of `size` pixels, white where `opaque` says so, clear elsewhere.
template <typename Opaque>
std::shared_ptr<Texture> Picture(int size, Opaque opaque) {
  Image im(size, size);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) im.SetPixel(x, y, {1, 1, 1, opaque(x, y) ? 1.0f : 0.0f});
  return std::make_shared<Texture>(im);
}

std::vector<VegetationKind> ThreeKinds() {
  VegetationKind a = Kind(40), b = Kind(30), c = Kind(20);
  a.texture = Picture(8, [](int x, int) { return x == 3 || x == 4; });
  b.texture = Picture(8, [](int x, int y) { return x > 0 && x < 7 && y < 6; });
  c.texture = Picture(16, [](int x, int y) { return y > 3 && x != y; });  // another size: its own draw
  a.healthyColor = {1, 0, 0, 1};
  a.dryColor = {0.6f, 0.1f, 0, 1};
  b.healthyColor = {0, 0, 1, 1};
  b.dryColor = {0.1f, 0.2f, 0.7f, 1};
  c.healthyColor = {0, 1, 0, 1};
  c.dryColor = {0.4f, 0.8f, 0, 1};
  return {a, b, c};
}

Camera& MeadowCamera(Engine& e, Vec3 from, Vec3 to) {
  Camera& camera = e.CreateObject("camera").AddComponent<Camera>();
  camera.clearFlags = ClearMode::Color;
  camera.backgroundColor = {0, 0, 0, 1};
  camera.transform().SetPosition(from);
  camera.transform().LookAt(to);
  return camera;
}

VegetationLayers& Meadow(Engine& e, std::vector<VegetationKind> kinds) {
  VegetationLayers& v = e.CreateObject("plants").AddComponent<VegetationLayers>();
  v.size = {4, 4};
  v.waveStrength = 0.6f;
  v.waveSpeed = 0.5f;
  v.SetKinds(std::move(kinds));
  return v;
}

// Pixels whose colour differs by more than 2 in a channel.
int Differing(const Image& a, const Image& b) {
  int n = 0;
  for (std::size_t i = 0; i < a.rgba.size(); i += 4)
    for (std::size_t c = 0; c < 3; ++c)
      if (std::abs(a.rgba[i + c] - b.rgba[i + c]) > 2) {
        ++n;
        break;
      }
  return n;
}

// The kinds whose pictures share a size go in one draw, nearest plants
// first, and the others in their own: the meadow looks as each kind drawn
// alone, one after the other. Each kind keeps its picture and colours.
TEST_F(VegetationDrawing, KindsDrawnTogetherLookAsKindsDrawnOneAfterAnother) {
  auto draw = [&](bool together) {
    testing_support::TestEngine test;
    Renderer& renderer = test->AddSystem<Renderer>(window_.get());
    MeadowCamera(test.engine(), {0.2f, 0.45f, -2.6f}, {-0.3f, 0.1f, 1});
    if (together) {
      Meadow(test.engine(), ThreeKinds());
    } else {
      // Growing one kind does not depend on the others: each layer grows
      // the plants of all three where the single layer does, and draws one
      // kind (a kind without a picture is not drawn).
      for (std::size_t only = 0; only < 3; ++only) {
        std::vector<VegetationKind> kinds = ThreeKinds();
        for (std::size_t k = 0; k < kinds.size(); ++k)
          if (k != only) kinds[k].texture = nullptr;
        Meadow(test.engine(), kinds);
      }
    }
    test.Step(5);
    return renderer.RenderAndCapture(false);
  };
  const Image together = draw(true), apart = draw(false);
  auto count = [&](int channel) {
    int n = 0;
    for (std::size_t i = 0; i < together.rgba.size(); i += 4)
      n += together.rgba[i + static_cast<std::size_t>(channel)] > 60 &&
           together.rgba[i + static_cast<std::size_t>((channel + 1) % 3)] < 60 &&
           together.rgba[i + static_cast<std::size_t>((channel + 2) % 3)] < 60;
    return n;
  };
  const int pixels = together.width * together.height;
  for (int channel = 0; channel < 3; ++channel) EXPECT_GT(count(channel), pixels / 50) << channel;
  EXPECT_LE(Differing(together, apart), pixels / 500);
}

// A view's plants are chosen and ordered for it alone: a camera draws the
// same meadow whatever another camera drew in the frame, and after it moved.
TEST_F(VegetationDrawing, AViewLooksTheSameWhateverTheOtherViewsDrew) {
  const Vec3 from{0.2f, 0.45f, -2.6f}, to{-0.3f, 0.1f, 1};
  auto alone = [&] {
    testing_support::TestEngine test;
    Renderer& renderer = test->AddSystem<Renderer>(window_.get());
    MeadowCamera(test.engine(), from, to);
    Meadow(test.engine(), ThreeKinds());
    test.Step(5);
    return renderer.RenderAndCapture(false);
  }();
  testing_support::TestEngine test;
  Renderer& renderer = test->AddSystem<Renderer>(window_.get());
  Camera& other = MeadowCamera(test.engine(), {1.6f, 0.3f, 1.6f}, {2.5f, 0, 2.5f});  // a corner of the meadow
  other.targetTexture = std::make_shared<RenderTexture>(64, 48);
  Camera& camera = MeadowCamera(test.engine(), {-1, 2, 0}, {0, 0, 1});
  Meadow(test.engine(), ThreeKinds());
  test.Step(4);
  const Image before = renderer.RenderAndCapture(false);
  camera.transform().SetPosition(from);
  camera.transform().LookAt(to);
  test.Step();
  const Image after = renderer.RenderAndCapture(false);
  EXPECT_GT(Differing(before, after), 0);
  EXPECT_EQ(Differing(after, alone), 0);
}

}  // namespace
}  // namespace engine
