// The solo match drawn frame after frame as the game draws it, where frames
// that would look like the last are kept rather than drawn and a still court
// is kept under a changing UI: at the coin toss and while a ball flies, what
// the window holds is what a frame drawn from scratch shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/render/frame_capture.h"
#include "engine/render/renderer.h"
#include "joueur_solo.h"
#include "match/principal.h"
#include "match/scene_solo.h"

namespace app {
namespace {

using game::Principal;

// The largest difference of a colour channel, in 1/255.
int LargestDifference(const engine::Image& a, const engine::Image& b) {
  int most = 0;
  for (int y = 0; y < a.height; ++y)
    for (int x = 0; x < a.width; ++x) {
      const engine::Color p = a.GetPixel(x, y), q = b.GetPixel(x, y);
      for (float d : {p.r - q.r, p.g - q.g, p.b - q.b})
        most = std::max(most, static_cast<int>(std::lround(std::fabs(d) * 255)));
    }
  return most;
}

TEST(SoloKeptFrame, TheShownFrameIsTheFrameDrawnFromScratch) {
  JoueurSolo j(480, 270, true);
  j.store().SetInt("niveau", 1);
  j.store().SetInt("level", 1);
  j.eng().LoadSceneNow(game::SceneSolo::kNumero);
  j.te.Step();
  ASSERT_TRUE(j.drawing()) << "no headless window";
  engine::Renderer& renderer = *j.eng().GetSystem<engine::Renderer>();
  const auto shown = [&] { return engine::FrameCapture::Read(0, 0, j.width, j.height); };

  while (j.message().Affichage != 3 && j.frames < 600) j.Souris(j.Repos(), false);
  ASSERT_EQ(j.message().Affichage, 3) << j.Ou();
  renderer.SetDrawEveryFrame(true);
  // Once the coin has fallen, the waiting spinner turns on every other
  // frame over a still court.
  j.Souris(j.Repos(), false, 30);
  engine::PassTimes& times = renderer.passTimes();
  times.SetOn(true);
  int kept = 0;
  for (int i = 0; i < 30; ++i) {
    j.Souris(j.Repos(), false);
    kept += renderer.presented() ? 0 : 1;
  }
  const auto count = [&](const char* pass) {
    for (const engine::PassTimes::Pass& p : times.passes())
      if (p.name == pass) return p.count;
    return 0;
  };
  EXPECT_GE(kept, 10);
  EXPECT_GE(count("ui"), 10);
  EXPECT_EQ(count("shadow map"), 0) << "the court is kept";
  times.SetOn(false);
  EXPECT_LE(LargestDifference(shown(), renderer.RenderAndCapture(true)), 1);

  int compared = 0;
  while (compared < 3 && j.frames < 3000) {
    if (j.Repond()) continue;
    if (JoueurSolo::AMoi()) {
      ASSERT_TRUE(j.Lance(j.Cible())) << j.Ou();
      continue;
    }
    j.Souris(j.Repos(), false);
    if (Principal::Lancer && renderer.presented() && j.frames % 7 == 0) {
      EXPECT_LE(LargestDifference(shown(), renderer.RenderAndCapture(true)), 1) << j.Ou();
      ++compared;
    }
  }
  EXPECT_EQ(compared, 3) << j.Ou();
}

}  // namespace
}  // namespace app
