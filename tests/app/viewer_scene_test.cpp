#include "app/viewer_scene.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "scene_shot.h"

namespace app {
namespace {

struct Stats {
  float mean = 0, spread = 0;
};

// Mean and standard deviation of the brightness in a block of the picture.
Stats Brightness(const engine::Image& img, int x0, int y0, int x1, int y1) {
  double sum = 0, sq = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      engine::Color c = img.GetPixel(x, y);
      double v = (c.r + c.g + c.b) / 3;
      sum += v;
      sq += v * v;
    }
  double n = static_cast<double>((x1 - x0) * (y1 - y0));
  double mean = sum / n;
  return {static_cast<float>(mean), static_cast<float>(std::sqrt(std::max(0.0, sq / n - mean * mean)))};
}

float Difference(const engine::Image& a, const engine::Image& b, int x0, int y0, int x1, int y1) {
  double sum = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      engine::Color p = a.GetPixel(x, y), q = b.GetPixel(x, y);
      sum += (std::fabs(p.r - q.r) + std::fabs(p.g - q.g) + std::fabs(p.b - q.b)) / 3;
    }
  return static_cast<float>(sum / ((x1 - x0) * (y1 - y0)));
}

TEST(ViewerSceneTest, ShowsTheCourtAndAnOverheadInset) {
  SceneShot scene(480, 270);
  ASSERT_TRUE(scene.ok());
  testing_support::TestEngine& test = scene.test();
  RegisterViewerScene(test.engine());
  engine::Image shot = scene.Take(kViewerScene);
  ASSERT_EQ(shot.width, 480);

  // Not blank: sky above, court below, both with detail.
  Stats sky = Brightness(shot, 0, 0, 480, 20), court = Brightness(shot, 100, 200, 480, 270);
  EXPECT_GT(sky.mean, 0.5f);
  EXPECT_GT(court.spread, 0.02f);
  EXPECT_GT(std::fabs(sky.mean - court.mean), 0.05f);

  // The inset (bottom-left, a third of the height) shows something else than
  // the main view does there.
  const int inset = static_cast<int>(270 * 0.34f);
  auto* overhead = test->Find("CameraPlan")->GetComponent<engine::Camera>();
  auto* frame = test->Find("Cadre")->GetComponent<engine::Camera>();
  overhead->SetEnabled(false);
  frame->SetEnabled(false);
  test.Step();
  engine::Image without = scene.renderer().RenderAndCapture(true);
  EXPECT_GT(Difference(shot, without, 0, 270 - inset, inset, 270), 0.02f);
  EXPECT_LT(Difference(shot, without, inset + 10, 0, 480, 270), 0.01f);
}

}  // namespace
}  // namespace app
