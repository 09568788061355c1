// Whole solo matches played with the mouse on the player's custom decor: one
// with a photo background, one with a classic background.
#include <gtest/gtest.h>

#include <iostream>

#include "engine/core/engine.h"
#include "engine/platform/png_file.h"
#include "field/decor_manager.h"
#include "joueur_solo.h"
#include "match/principal.h"
#include "match/scene_solo.h"

namespace app {
namespace {

using game::Principal;

// The parameter picks the background: true for the photo, false for the classic one.
class SoloPersoEndToEndTest : public ::testing::TestWithParam<bool> {
 protected:
  JoueurSolo j{1280, 720};
};

TEST_P(SoloPersoEndToEndTest, AWholeMatchOnTheCustomDecorEnds) {
  const bool photo = GetParam();
  // This manager only serves to write the decor to disk before the match scene loads. SaveAll
  // takes no argument, so the decor is passed through the static Nouveau, which is emptied
  // afterwards.
  game::DecorManager& dm = j.eng().CreateObject("SampleScene").AddComponent<game::DecorManager>();
  game::DecorManager::Boulodrome d = dm.Defauts();
  d.typeBordures = 1;
  // A texture of -1 goes with the photo file written below, while 3 selects a classic background.
  d.texture = photo ? -1 : 3;
  game::DecorManager::Nouveau = d;
  dm.SaveAll();
  game::DecorManager::Nouveau.reset();
  engine::Image image(30, 40);
  const auto folder = j.device.appData().DataFolder();
  ASSERT_TRUE(engine::PngFile::Write(folder / "apercu.png", image));
  if (photo) {
    ASSERT_TRUE(engine::PngFile::Write(folder / "photo.png", image));
  }
  // The -1 asks for the custom decor instead of a numbered one.
  j.store().SetInt("decorSolo", -1);
  j.store().SetInt("niveau", 3);
  j.store().SetInt("level", 3);

  j.eng().LoadSceneNow(game::SceneSolo::kNumero);
  // Waiting for FondCustom proves the custom background is in place. Without it, a match on an
  // ordinary court would pass too.
  ASSERT_TRUE(j.te.RunUntil([&] { return j.eng().Find("FondCustom") != nullptr; }, 30));
  ASSERT_TRUE(j.Joue()) << "the match did not end; " << j.Ou();
  std::cout << (photo ? "photo" : "classic") << " decor: " << Principal::ScoreBlanc << "-" << Principal::ScoreNoir
            << " in " << j.frames << " frames\n";
  // Either side may win, so only the higher score has to be 13.
  EXPECT_EQ(13, std::max(Principal::ScoreBlanc, Principal::ScoreNoir));
  EXPECT_GT(j.lancers, 0);
}

INSTANTIATE_TEST_SUITE_P(Fonds, SoloPersoEndToEndTest, ::testing::Values(true, false),
                         [](const auto& cas) { return cas.param ? "photo" : "classique"; });

}  // namespace
}  // namespace app
