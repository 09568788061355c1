// A frame that would look like the last one is not drawn again; every kind
// of change brings a new frame, and what the window holds then is what a
// frame drawn from scratch shows. A capture of the view reuses the kept
// frame while it is current.
#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/render/camera.h"
#include "engine/render/frame_capture.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/mesh_shapes.h"
#include "engine/render/pass_times.h"
#include "engine/render/renderer.h"
#include "headless_gl.h"
#include "support/test_engine.h"

namespace engine {
namespace {

class KeptFrameTest : public HeadlessGl {
 protected:
  void SetUp() override {
    HeadlessGl::SetUp();
    renderer_ = &test_->AddSystem<Renderer>(window_.get());
    ASSERT_TRUE(renderer_->drawing());
    SceneObject& c = test_->CreateObject("camera");
    c.transform().SetPosition({0, 0, -5});
    camera_ = &c.AddComponent<Camera>();
    camera_->clearFlags = ClearMode::Color;
    camera_->backgroundColor = {0.2f, 0.3f, 0.4f, 1};
    test_->CreateObject("sun").AddComponent<Light>().softShadows = false;
    box_ = &test_->CreateObject("box");
    auto image = Image(4, 4);
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 4; ++x) image.SetPixel(x, y, {1, 1, 1, 1});
    texture_ = std::make_shared<Texture>(image);
    material_ = std::make_shared<Material>();
    material_->mainTexture = texture_;
    mesh_ = MeshShapes::Box({1, 1, 1});
    box_->AddComponent<MeshRenderer>(mesh_, material_);
  }

  // The picture the window's back buffer holds now.
  Image Shown() { return FrameCapture::Read(0, 0, window_->width(), window_->height()); }

  testing_support::TestEngine test_;
  Renderer* renderer_ = nullptr;
  Camera* camera_ = nullptr;
  SceneObject* box_ = nullptr;
  std::shared_ptr<Texture> texture_;
  std::shared_ptr<Material> material_;
  std::shared_ptr<Mesh> mesh_;
};

int LargestDifference(const Image& a, const Image& b) {
  int most = 0;
  for (int y = 0; y < a.height; ++y)
    for (int x = 0; x < a.width; ++x) {
      const Color p = a.GetPixel(x, y), q = b.GetPixel(x, y);
      for (float d : {p.r - q.r, p.g - q.g, p.b - q.b}) most = std::max(most, static_cast<int>(std::fabs(d) * 255 + 0.5f));
    }
  return most;
}

TEST_F(KeptFrameTest, EachChangeDrawsAFrameThatMatchesOneDrawnFromScratch) {
  struct Case {
    const char* what;
    std::function<void()> change;
  };
  const Case cases[] = {
      {"the box moved", [&] { box_->transform().SetPosition({0.3f, 0, 0}); }},
      {"the box turned", [&] { box_->transform().SetRotation(Quat::Euler(0, 30, 0)); }},
      {"the material's colour", [&] { material_->color = {1, 0.2f, 0.2f, 1}; }},
      {"the material's smoothness", [&] { material_->smoothness = 0.9f; }},
      {"a texture pixel", [&] { texture_->SetPixel(1, 1, {0, 0, 1, 1}); }},
      {"the mesh edited", [&] {
         for (Vec3& v : mesh_->vertices) v = v * 1.5f;
         mesh_->MarkChanged();
       }},
      {"the camera moved", [&] { camera_->transform().SetPosition({0, 0.5f, -5}); }},
      {"the background colour", [&] { camera_->backgroundColor = {0.6f, 0.3f, 0.1f, 1}; }},
      {"the light", [&] { test_->FindComponent<Light>()->intensity = 0.4f; }},
      {"the box hidden", [&] { box_->SetActive(false); }},
      {"the box shown", [&] { box_->SetActive(true); }},
      {"a second box", [&] {
         test_->CreateObject("box2").AddComponent<MeshRenderer>(MeshShapes::Box({0.5f, 2, 0.5f}), material_);
       }},
      {"the render scale", [&] { renderer_->SetRenderScale(0.5f); }},
  };
  test_.Step(2);
  for (const Case& c : cases) {
    test_.Step();
    EXPECT_FALSE(renderer_->presented()) << "before: " << c.what;
    c.change();
    test_.Step();
    EXPECT_TRUE(renderer_->presented()) << c.what;
    const Image shown = Shown();
    EXPECT_LE(LargestDifference(shown, renderer_->RenderAndCapture(true)), 1) << c.what;
    test_.Step();  // a capture leaves the next frame to be drawn whole
    EXPECT_TRUE(renderer_->presented()) << "after the capture: " << c.what;
  }
}

// How often the shadow map, the first pass of a 3D drawing, was drawn.
int SceneDrawings(const PassTimes& times) {
  for (const PassTimes::Pass& p : times.passes())
    if (p.name == "shadow map") return p.count;
  return 0;
}

TEST_F(KeptFrameTest, TheViewCaptureReadsTheKeptFrameUnlessSomethingChanged) {
  renderer_->passTimes().SetOn(true);
  test_.Step(2);
  const Image fresh = renderer_->RenderAndCapture(false);
  test_.Step(2);
  renderer_->passTimes().Reset();
  EXPECT_LE(LargestDifference(fresh, renderer_->CaptureView()), 1);
  EXPECT_EQ(SceneDrawings(renderer_->passTimes()), 0) << "the kept frame is drawn again";

  // A change since the last frame is drawn before it is read.
  test_.Step(2);
  material_->color = {1, 0.2f, 0.2f, 1};
  renderer_->passTimes().Reset();
  const Image changed = renderer_->CaptureView();
  EXPECT_EQ(SceneDrawings(renderer_->passTimes()), 1);
  EXPECT_GT(LargestDifference(fresh, changed), 20);
  EXPECT_LE(LargestDifference(changed, renderer_->RenderAndCapture(false)), 1);
}

}  // namespace
}  // namespace engine
