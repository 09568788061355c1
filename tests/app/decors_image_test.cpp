// The five built-in courts as the thrower sees them, in both orientations,
// written beside the test executable as "decor_<n>_<width>x<height>.png" to
// be looked at; and the decor pictures drawn whatever the order in which
// the resources and the renderer came.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/engine.h"
#include "engine/platform/png_file.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "field/build_scene.h"
#include "field/terrain_scene.h"
#include "match/principal.h"
#include "match/scene_solo.h"
#include "profile/device_services.h"
#include "profile/fader.h"
#include "profile/profile_scenes.h"
#include "profile/progression.h"
#include "scene_shot.h"
#include "support/temp_dir.h"

namespace app {
namespace {

struct Cas {
  int level;  // 1, 6, 11, 16, 21: decors 0 to 4
  int width, height;
};

class DecorsImageTest : public ::testing::TestWithParam<Cas> {};

// Mean brightness and how much it varies over a screen rect (from the bottom-left).
struct Mesure {
  float moyenne = 0, ecart = 0;
};
Mesure Mesurer(const engine::Image& img, float x, float y, float w, float h) {
  float s = 0, s2 = 0;
  int n = 0;
  for (int j = static_cast<int>(y); j < static_cast<int>(y + h); ++j)
    for (int i = static_cast<int>(x); i < static_cast<int>(x + w); ++i, ++n) {
      const engine::Color c = img.GetPixel(i, img.height - 1 - j);
      const float l = (c.r + c.g + c.b) / 3;
      s += l;
      s2 += l * l;
    }
  const float m = s / static_cast<float>(n);
  return {m, std::sqrt(std::max(0.0f, s2 / static_cast<float>(n) - m * m))};
}

TEST_P(DecorsImageTest, EachCourtIsLitTexturedAndFramedByItsBackdrop) {
  const Cas t = GetParam();
  SceneShot shot(t.width, t.height);
  ASSERT_TRUE(shot.ok());
  testing_support::TempDir dir;
  engine::Engine& e = shot.test().engine();
  auto& device = e.AddSystem<game::DeviceServices>(engine::AppData(dir.path() / "data", dir.path() / "state"));
  device.store().SetInt("level", t.level);
  device.store().SetInt("Grav", 3);
  game::Fader::Fading = false;
  game::ProfileScenes::Register(e);
  game::SceneSolo::Register(e);
  e.LoadSceneNow(game::SceneSolo::kNumero);
  e.FindComponent<game::Principal>()->TirageAuSort = false;
  ASSERT_TRUE(shot.test().RunUntil([] { return game::Principal::bec != nullptr; }, 300));
  shot.test().Step(3);
  const engine::Image img = shot.renderer().RenderAndCapture(false);
  const int decor = e.FindComponent<game::BuildScene>()->Decor;
  const std::string nom =
      "decor_" + std::to_string(decor) + "_" + std::to_string(t.width) + "x" + std::to_string(t.height) + ".png";
  EXPECT_TRUE(engine::PngFile::Write(nom, img));

  const float W = static_cast<float>(t.width), H = static_cast<float>(t.height);
  // The court in front of the thrower: lit, and its ground grainy, not flat.
  const Mesure court = Mesurer(img, 0.4f * W, 0.1f * H, 0.2f * W, 0.1f * H);
  EXPECT_GT(court.moyenne, 0.3f) << nom;
  EXPECT_GT(court.ecart, 0.01f) << nom;
  // The backdrop stands above the far end of the court: a picture, not the plain sky.
  EXPECT_GT(Mesurer(img, 0.3f * W, 0.7f * H, 0.4f * W, 0.1f * H).ecart, 0.03f) << nom;
}

INSTANTIATE_TEST_SUITE_P(Decors, DecorsImageTest,
                         ::testing::Values(Cas{1, 1280, 720}, Cas{6, 1280, 720}, Cas{11, 1280, 720},
                                           Cas{16, 1280, 720}, Cas{21, 1280, 720}, Cas{1, 720, 1280},
                                           Cas{6, 720, 1280}, Cas{11, 720, 1280}, Cas{16, 720, 1280},
                                           Cas{21, 720, 1280}),
                         [](const auto& cas) {
                           return "level" + std::to_string(cas.param.level) + "_" + std::to_string(cas.param.width) +
                                  "x" + std::to_string(cas.param.height);
                         });

// The scenes register their resources before the game adds its renderer: a
// picture asked for afterwards is drawn (it once came out flat in the game
// while every test, which added the renderer first, drew it).
TEST(DecorsResources, PicturesAreDrawnWhenTheRendererComesAfterTheRegistration) {
  engine::Window window(engine::WindowOptions::Headless(64, 64));
  ASSERT_TRUE(window.Ok());
  engine::Engine e;
  game::TerrainScene::Register(e);
  e.AddSystem<engine::Renderer>(&window);
  for (const char* path : {"mat/fond1", "mat/sol2", "mat/texSol2"}) {
    auto m = e.resources().Load<engine::Material>(e, path);
    ASSERT_TRUE(m && m->mainTexture) << path;
    EXPECT_GT(m->mainTexture->width(), 64) << path;
  }
  EXPECT_GT(e.resources().Load<engine::CubeMap>(e, "sky/skyTab1")->size(), 16);
}

}  // namespace
}  // namespace app
