// The solo match screen drawn on a headless window: the side panels with
// their totals and icons, the throw-mode button and the overhead inset.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/engine.h"
#include "engine/platform/app_data.h"
#include "engine/platform/png_file.h"
#include "match/principal.h"
#include "match/scene_solo.h"
#include "profile/device_services.h"
#include "profile/fader.h"
#include "profile/profile_scenes.h"
#include "scene_shot.h"
#include "support/temp_dir.h"

namespace app {
namespace {

// Mean brightness of a screen rect given from the bottom-left, as the UI places things.
float Lum(const engine::Image& img, float x, float y, float w, float h) {
  float s = 0;
  int n = 0;
  for (int j = static_cast<int>(y); j < static_cast<int>(y + h); ++j)
    for (int i = static_cast<int>(x); i < static_cast<int>(x + w); ++i, ++n) {
      const engine::Color c = img.GetPixel(i, img.height - 1 - j);
      s += (c.r + c.g + c.b) / 3;
    }
  return s / static_cast<float>(n);
}

TEST(SoloScreenTest, PanelsIconsButtonAndInsetAreDrawn) {
  constexpr float W = 1280, H = 720;
  SceneShot shot(1280, 720);
  ASSERT_TRUE(shot.ok());
  testing_support::TempDir dir;
  engine::Engine& e = shot.test().engine();
  e.AddSystem<game::DeviceServices>(engine::AppData(dir.path() / "data", dir.path() / "state"));
  game::Fader::Fading = false;
  game::ProfileScenes::Register(e);
  game::SceneSolo::Register(e);
  e.LoadSceneNow(game::SceneSolo::kNumero);
  // No coin toss: the picture is of the first jack in hand.
  e.FindComponent<game::Principal>()->TirageAuSort = false;
  ASSERT_TRUE(shot.test().RunUntil(
      [] { return game::Principal::bec && game::Principal::bec->name() == "Coch(Clone)"; }, 300));
  shot.test().Step(3);
  const engine::Image img = shot.renderer().RenderAndCapture(true);
  if (const char* out = std::getenv("SOLO_SCREEN_PNG")) engine::PngFile::Write(out, img);

  // The panels are dark plates over the bright sky behind them.
  const engine::Image sans = shot.renderer().RenderAndCapture(false);
  for (float x : {W - 0.2f * H, 0.02f * H})
    EXPECT_LT(Lum(img, x, H - 0.1f * H, 0.18f * H, 0.08f * H), Lum(sans, x, H - 0.1f * H, 0.18f * H, 0.08f * H) - 0.2f)
        << x;
  // The white side's ball icons are lighter than the black side's.
  EXPECT_GT(Lum(img, W - 0.12f * H, H - 0.095f * H, 0.02f * H, 0.02f * H),
            Lum(img, 0.09f * H, H - 0.095f * H, 0.02f * H, 0.02f * H) + 0.1f);
  // The throw-mode button's dark disc, above its ball and arc.
  EXPECT_LT(Lum(img, W - 0.17f * H, 0.14f * H, 0.02f * H, 0.02f * H), 0.3f);
  // The inset's dark frame, then the court seen from above inside it.
  const float cadre = Lum(img, 0.01f * H + 1, 0.05f * H, 3, 0.1f * H);
  EXPECT_LT(cadre, 0.3f);
  EXPECT_GT(Lum(img, 0.05f * H, 0.05f * H, 0.1f * H, 0.1f * H), cadre + 0.2f);
}

}  // namespace
}  // namespace app
