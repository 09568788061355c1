// Pictures of a mène's end, in landscape and portrait: a scoring ball on
// its way to the white board, the dead-jack count-down, and the tracks of
// rolled balls on the gravel. They are left beside the test executable
// ("vol_WxH.png", "descente_WxH.png", "traces_WxH.png") to be looked at.
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/png_file.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/window.h"
#include "fin_mene_fixture.h"
#include "multiplayer/path_monte_multi.h"

namespace game_test {
namespace {

// Steel shows the sky somewhere around a point; the tan gravel is never
// bluer than it is red.
bool Acier(const engine::Image& image, engine::Vec3 ecran, int r) {
  const int x0 = static_cast<int>(ecran.x), y0 = image.height - 1 - static_cast<int>(ecran.y);
  for (int y = y0 - r; y <= y0 + r; ++y)
    for (int x = x0 - r; x <= x0 + r; ++x) {
      if (x < 0 || y < 0 || x >= image.width || y >= image.height) continue;
      const engine::Color c = image.GetPixel(x, y);
      if (c.b > c.r + 0.05f) return true;
    }
  return false;
}

class ImageFinMene : public FinMeneFixture, public ::testing::WithParamInterface<std::pair<int, int>> {
 protected:
  std::string Nom(const char* quoi) const {
    return std::string(quoi) + "_" + std::to_string(GetParam().first) + "x" + std::to_string(GetParam().second) +
           ".png";
  }
};

TEST_P(ImageFinMene, TheFlightTheCountDownAndTheTracks) {
  const auto [w, h] = GetParam();
  engine::Window window(engine::WindowOptions::Headless(w, h));
  ASSERT_TRUE(window.Ok());
  engine::Renderer& renderer = te->AddSystem<engine::Renderer>(&window);
  renderer.SetDrawEveryFrame(false);  // only the pictures are drawn: the mène itself is long
  Ouvre({1, -1}, 1);
  // Pointed from the line, so each leaves its track.
  Cercle(0.3f, true);
  for (const float x : {-0.3f, 0.25f}) {
    SceneObject& b = *MultiManager::Bec;
    Vis({x, game::BuildScene::kHautSol, 3.5f});
    Lache(false);
    ASSERT_TRUE(Repos(&b));
  }
  te.Step(2);
  EXPECT_TRUE(engine::PngFile::Write(Nom("traces"), renderer.RenderAndCapture(true)));

  Jette({0.2f, 0.25f, 0.3f, 0.35f, 0.4f, 0.45f}, {0.5f, 0.55f, 0.6f, 0.65f, 0.7f, 0.75f});
  ASSERT_TRUE(MultiManager::AnimFin);
  te.RunSeconds(0.4);
  const SceneObject& vol = *controleur().pmm->BouleMonte;
  ASSERT_TRUE(vol.activeSelf());
  const engine::Image image = renderer.RenderAndCapture(true);
  EXPECT_TRUE(engine::PngFile::Write(Nom("vol"), image));
  const engine::Camera& camera = *MultiManager::MainCam->GetComponent<engine::Camera>();
  const engine::Vec3 s = camera.WorldToScreenPoint(vol.transform().position());
  ASSERT_GT(s.z, 0);
  EXPECT_TRUE(Acier(image, s, 4)) << "the flying ball at " << s.x << "," << s.y;

  ASSERT_TRUE(ProchaineMene());
  Jack();
  Jette({0.3f}, {0.5f, 0.55f, 0.6f, 0.65f, 0.7f, 0.75f});
  Tue();
  te.RunSeconds(0.3);
  EXPECT_TRUE(engine::PngFile::Write(Nom("descente"), renderer.RenderAndCapture(true)));
}

INSTANTIATE_TEST_SUITE_P(Formats, ImageFinMene, ::testing::Values(std::pair{1280, 720}, std::pair{720, 1280}));

}  // namespace
}  // namespace game_test
