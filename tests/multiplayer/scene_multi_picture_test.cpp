// The multiplayer court with balls of four sets laid around the jack, in
// landscape and portrait. The pictures are left beside the test executable
// ("multi_1280x720.png", "multi_720x1280.png") to be looked at.
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/png_file.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/window.h"
#include "support/multiplayer/seating_fixture.h"

namespace game_test {
namespace {

// Steel shows the sky somewhere near its centre; the tan gravel is never
// bluer than it is red.
bool Acier(const engine::Image& image, engine::Vec3 ecran) {
  const int x0 = static_cast<int>(ecran.x), y0 = image.height - 1 - static_cast<int>(ecran.y);
  for (int y = y0 - 3; y <= y0 + 3; ++y)
    for (int x = x0 - 3; x <= x0 + 3; ++x) {
      const engine::Color c = image.GetPixel(x, y);
      if (c.b > c.r + 0.05f) return true;
    }
  return false;
}

class ImageMulti : public SeatingFixture, public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(ImageMulti, BallsOfEachSetAroundTheJack) {
  const auto [w, h] = GetParam();
  engine::Window window(engine::WindowOptions::Headless(w, h));
  ASSERT_TRUE(window.Ok());
  engine::Renderer& renderer = te->AddSystem<engine::Renderer>(&window);
  renderer.SetDrawEveryFrame(false);  // only the picture is drawn
  Assoit({1, -1, -2, -2}, 2, {0, 1, 2, 3});
  Charge();
  Commence();
  ASSERT_TRUE(Joue(0, 2.6f));
  const float places[][2] = {{-0.12f, 2.45f}, {0.1f, 2.5f}, {-0.02f, 2.75f}, {0.16f, 2.8f}};
  std::vector<SceneObject*> jouees;
  for (const auto& p : places) {
    jouees.push_back(MultiManager::Bec.get());
    ASSERT_TRUE(Joue(p[0], p[1]));
  }
  te.Step(3);
  const engine::Image image = renderer.RenderAndCapture(true);
  EXPECT_TRUE(engine::PngFile::Write("multi_" + std::to_string(w) + "x" + std::to_string(h) + ".png", image));
  const engine::Camera& camera = *MultiManager::MainCam->GetComponent<engine::Camera>();
  for (SceneObject* b : jouees) {
    const engine::Vec3 s = camera.WorldToScreenPoint(b->transform().position());
    ASSERT_GT(s.z, 0) << b->name();
    EXPECT_TRUE(Acier(image, s)) << b->name() << " at " << s.x << "," << s.y;
  }
}

INSTANTIATE_TEST_SUITE_P(Formats, ImageMulti, ::testing::Values(std::pair{1280, 720}, std::pair{720, 1280}));

}  // namespace
}  // namespace game_test
