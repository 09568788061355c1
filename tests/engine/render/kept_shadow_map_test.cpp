// The shadow map is drawn again only when something that casts, the light
// or the shadowed area changed; a frame that reuses it looks exactly like
// one whose map was drawn from scratch.
#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/frame_capture.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/mesh_shapes.h"
#include "engine/render/renderer.h"
#include "headless_gl.h"
#include "support/test_engine.h"

namespace engine {
namespace {

class KeptShadowMapTest : public HeadlessGl {};

// A ground under a box and a cut-out leaf, both casting hard shadows on it.
struct ShadowCourt {
  testing_support::TestEngine test;
  Renderer* renderer = nullptr;
  Camera* camera = nullptr;
  Light* sun = nullptr;
  SceneObject* box = nullptr;
  MeshRenderer* boxRenderer = nullptr;
  std::shared_ptr<Mesh> boxMesh = MeshShapes::Box({1, 1, 1});
  std::shared_ptr<Texture> leafTexture;
  std::shared_ptr<Material> groundMaterial = std::make_shared<Material>();

  explicit ShadowCourt(Window& window) {
    renderer = &test->AddSystem<Renderer>(&window);
    SceneObject& c = test->CreateObject("camera");
    c.transform().SetPosition({0, 4, -4});
    c.transform().LookAt({0, 0, 0.5f});
    camera = &c.AddComponent<Camera>();
    camera->clearFlags = ClearMode::Color;
    SceneObject& s = test->CreateObject("sun");
    s.transform().SetRotation(Quat::Euler(60, 30, 0));
    sun = &s.AddComponent<Light>();
    sun->softShadows = false;
    SceneObject& ground = test->CreateObject("ground");
    // The ground takes shadows but casts none, which is why recolouring it is the one change
    // expected to leave the map kept.
    ground.AddComponent<MeshRenderer>(MeshShapes::Plane(8, 8), groundMaterial).castShadows = false;
    box = &test->CreateObject("box");
    box->transform().SetPosition({-0.8f, 0.8f, 0});
    boxRenderer = &box->AddComponent<MeshRenderer>(boxMesh, std::make_shared<Material>());
    Image leaf(8, 8);
    // Columns 0 to 3 are opaque and 4 to 7 have alpha 0, so only the left half of the leaf casts
    // until a case fills in a pixel.
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 8; ++x) leaf.SetPixel(x, y, {0.3f, 0.8f, 0.2f, x < 4 ? 1.0f : 0.0f});
    leafTexture = std::make_shared<Texture>(leaf);
    leafTexture->filter = false;
    leafTexture->mipmaps = false;
    auto leafMaterial = std::make_shared<Material>();
    leafMaterial->mainTexture = leafTexture;
    leafMaterial->renderMode = RenderMode::Cutout;
    leafMaterial->cull = CullMode::Off;
    SceneObject& l = test->CreateObject("leaf");
    l.transform().SetPosition({1.2f, 1.2f, 0.5f});
    l.transform().SetRotation(Quat::Euler(90, 0, 0));
    l.AddComponent<MeshRenderer>(MeshShapes::Quad(1.2f, 1.2f), leafMaterial);
  }

  // Steps the engine and reads the back buffer as it stands, asking for no drawing of its own, so
  // shadowMapKept() read afterwards still speaks of this step's frame.
  Image Frame(Window& window) {
    test.Step();
    return FrameCapture::Read(0, 0, window.width(), window.height());
  }
};

// Compares the raw bytes, alpha included. Pictures of unequal size give 255, so they can't pass
// for equal after the loop stops at the shorter one.
int LargestDifference(const Image& a, const Image& b) {
  int most = 0;
  for (std::size_t i = 0; i < a.rgba.size() && i < b.rgba.size(); ++i)
    most = std::max(most, std::abs(static_cast<int>(a.rgba[i]) - static_cast<int>(b.rgba[i])));
  return a.rgba.size() == b.rgba.size() ? most : 255;
}

// One court lives through the changes in order, and they pile up: the box can only cast again
// because the case before stopped it, and it is still hidden when the camera moves. Reordering the
// cases therefore alters what they test.
TEST_F(KeptShadowMapTest, TheMapIsKeptUntilACasterTheLightOrTheShadowedAreaChanges) {
  struct Case {
    const char* what;
    std::function<void(ShadowCourt&)> change;
    bool kept;
  };
  const std::vector<Case> cases = {
      {"the ground's colour (it casts nothing)",
       [](ShadowCourt& c) {
         c.groundMaterial->color = {0.7f, 0.6f, 0.4f, 1};
       },
       true},
      {"the box moved",
       [](ShadowCourt& c) {
         c.box->transform().SetPosition({-0.5f, 0.8f, 0.3f});
       },
       false},
      {"the box turned", [](ShadowCourt& c) { c.box->transform().SetRotation(Quat::Euler(0, 35, 0)); }, false},
      {"the box's mesh edited",
       [](ShadowCourt& c) {
         for (Vec3& v : c.boxMesh->vertices) v.y *= 1.8f;
         c.boxMesh->MarkChanged();
       },
       false},
      {"a pixel of the leaf's cut-out",
       [](ShadowCourt& c) {
         // Pixel (6, 3) lies in the clear half, so its alpha goes from 0 to 1 and the leaf gains a
         // square of shadow.
         c.leafTexture->SetPixel(6, 3, {0.3f, 0.8f, 0.2f, 1});
       },
       false},
      {"the light turned", [](ShadowCourt& c) { c.sun->transform().SetRotation(Quat::Euler(50, -20, 0)); }, false},
      {"the box no longer casts", [](ShadowCourt& c) { c.boxRenderer->castShadows = false; }, false},
      {"the box casts again", [](ShadowCourt& c) { c.boxRenderer->castShadows = true; }, false},
      {"the box hidden", [](ShadowCourt& c) { c.box->SetActive(false); }, false},
      {"the camera moved away",
       [](ShadowCourt& c) {
         // Neither a caster nor the light changes here; the shadowed area follows the camera, so
         // the map is still due again.
         c.camera->transform().SetPosition({1.5f, 4, -4});
       },
       false},
  };
  ShadowCourt kept(*window_);
  // Gives the renderer a map to keep, since the first case expects reuse.
  kept.test.Step(2);
  for (std::size_t i = 0; i < cases.size(); ++i) {
    cases[i].change(kept);
    const Image shown = kept.Frame(*window_);
    EXPECT_EQ(kept.renderer->shadowMapKept(), cases[i].kept) << cases[i].what;
    // Both courts draw into the same window, so the kept court's picture has to be read before
    // this one draws.
    ShadowCourt fresh(*window_);
    // Replays the whole history: for i = 2 the fresh court gets the new ground colour, the move
    // and the turn, then draws its first frame.
    for (std::size_t j = 0; j <= i; ++j) cases[j].change(fresh);
    EXPECT_EQ(LargestDifference(shown, fresh.Frame(*window_)), 0) << cases[i].what;
  }
}

// The map shows: without the box's shadow the ground under it is brighter.
TEST_F(KeptShadowMapTest, TheCourtShowsItsShadows) {
  ShadowCourt court(*window_);
  court.test.Step(2);
  const Image with = court.Frame(*window_);
  // Guards the test above, whose comparison would also pass on pictures that show no shadow at
  // all.
  court.boxRenderer->castShadows = false;
  EXPECT_GT(LargestDifference(with, court.Frame(*window_)), 40);
}

}  // namespace
}  // namespace engine
