#include "engine/render/surface_shaders.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/render/forward_renderer.h"
#include "engine/render/mesh_shapes.h"
#include "engine/render/render_texture.h"
#include "headless_gl.h"

namespace engine {
namespace {

class SurfaceShadersTest : public HeadlessGl {};

constexpr int kSize = 96;

int LargestDifference(const Image& a, const Image& b) {
  int most = 0;
  for (std::size_t i = 0; i < a.rgba.size() && i < b.rgba.size(); ++i)
    most = std::max(most, std::abs(static_cast<int>(a.rgba[i]) - static_cast<int>(b.rgba[i])));
  return a.rgba.size() == b.rgba.size() ? most : 255;
}

std::shared_ptr<Texture> Plain(Color c, bool color) {
  Image pixels(4, 4);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) pixels.SetPixel(x, y, c);
  return std::make_shared<Texture>(pixels, color);
}

// A lit court in miniature: a ground that takes the shadow of a shiny box
// and of a sphere, under a reflected sky. `ball` is the sphere's material.
struct Scene {
  std::shared_ptr<Mesh> ground = MeshShapes::Plane(6, 6), box = MeshShapes::Box({1, 1, 1}),
                        sphere = MeshShapes::Sphere(0.6f);
  CubeMap sky{8, [](Vec3 d) { return Color{0.3f + 0.3f * d.y, 0.5f, 0.8f, 1}; }};
  Material groundMaterial, boxMaterial;
  SceneLighting lighting;
  std::vector<DrawItem> items;

  explicit Scene(Material& ball) {
    groundMaterial.color = {0.6f, 0.55f, 0.45f};
    boxMaterial.color = {0.8f, 0.2f, 0.2f};
    boxMaterial.smoothness = 0.8f;
    boxMaterial.metallic = 0.5f;
    lighting.environment = &sky;
    items.resize(3);
    items[0] = {ground.get(), nullptr, &groundMaterial, Mat4::Translation({0, -0.5f, 4})};
    items[1] = {box.get(), nullptr, &boxMaterial, Mat4::Translation({-0.9f, 0, 4})};
    items[2] = {sphere.get(), nullptr, &ball, Mat4::Translation({0.9f, 0, 4})};
  }

  Image Draw(ForwardRenderer& renderer, Vec3 eye) {
    RenderTexture target(kSize, kSize);
    target.Bind();
    ViewSetup setup;
    setup.clear = ClearMode::Color;
    setup.clearColor = {0, 0, 0, 1};
    setup.view.position = eye;
    setup.view.rotation = Quat::LookRotation(Vec3{0, -0.2f, 4} - eye, Vec3::Up());
    setup.view.viewport = {0, 0, kSize, kSize};
    renderer.RenderShadows(items, lighting, {0, 0, 4}, 4);
    renderer.RenderView(items, lighting, setup, setup.view.viewport);
    return target.ReadPixels();
  }
};

// What a material leaves out of its program must not show: each row draws
// the ball with a feature that changes nothing and without it.
TEST_F(SurfaceShadersTest, LeavingOutWhatAMaterialDoesNotUseKeepsThePicture) {
  struct Row {
    const char* what;
    void (*with)(Material&, SceneLighting&);
    void (*without)(Material&, SceneLighting&);
  };
  const Row rows[] = {
      {"a flat normal map",
       [](Material& m, SceneLighting&) { m.normalMap = Plain({0.5f, 0.5f, 1, 1}, false); },
       [](Material&, SceneLighting&) {}},
      {"a white occlusion map",
       [](Material& m, SceneLighting&) { m.occlusionMap = Plain({1, 1, 1, 1}, false); },
       [](Material&, SceneLighting&) {}},
      {"a dark occlusion map at a strength too small to show",
       [](Material& m, SceneLighting&) {
         m.occlusionMap = Plain({0.2f, 0.2f, 0.2f, 1}, false);
         m.occlusionStrength = 1e-4f;
       },
       [](Material&, SceneLighting&) {}},
      {"a cut-out of an opaque picture",
       [](Material& m, SceneLighting&) { m.renderMode = RenderMode::Cutout; },
       [](Material&, SceneLighting&) {}},
      {"reflections too faint to show",
       [](Material&, SceneLighting& l) { l.reflectionIntensity = 1e-4f; },
       [](Material&, SceneLighting& l) { l.reflectionIntensity = 0; }},
  };
  for (const Row& row : rows) {
    Material a, b;
    a.smoothness = b.smoothness = 0.6f;
    Scene with(a), without(b);
    row.with(a, with.lighting);
    row.without(b, without.lighting);
    ForwardRenderer renderer;
    ASSERT_TRUE(renderer.Ok());
    EXPECT_LE(LargestDifference(with.Draw(renderer, {0, 1, 0}), without.Draw(renderer, {0, 1, 0})), 2) << row.what;
  }
}

// Programs are made as materials first need them, and each is given the
// view's camera and light at its first draw in that view: a renderer that
// has drawn other views and materials draws as a fresh one does.
TEST_F(SurfaceShadersTest, EveryProgramTakesTheViewItDrawsIn) {
  Material ball;
  ball.normalMap = Plain({0.5f, 0.5f, 1, 1}, false);
  ball.smoothness = 0.9f;
  Scene scene(ball);
  Material unlit;
  unlit.lit = false;
  ForwardRenderer used;
  scene.lighting.shadowSoftness = 0;
  scene.Draw(used, {1, 2, -1});
  scene.lighting.shadowSoftness = 1.5f;
  scene.lighting.lightDirection = {-0.4f, -0.7f, 0.3f};
  scene.items[0].material = &unlit;
  scene.Draw(used, {-1, 1.5f, 0});
  scene.items[0].material = &scene.groundMaterial;
  const Image again = scene.Draw(used, {0, 1, 0});
  ForwardRenderer fresh;
  EXPECT_EQ(LargestDifference(again, scene.Draw(fresh, {0, 1, 0})), 0);
}

}  // namespace
}  // namespace engine
