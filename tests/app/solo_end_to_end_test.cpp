// Whole solo matches played with the mouse, one level on each court, each to its
// end, with the profile and the games service kept on a win.
#include <gtest/gtest.h>

#include <iostream>
#include <string>

#include "engine/core/engine.h"
#include "joueur_solo.h"
#include "match/principal.h"
#include "match/scene_solo.h"
#include "profile/persistent_objects.h"
#include "profile/progression.h"
#include "support/log_capture.h"

namespace app {
namespace {

using game::Principal;

constexpr int kMenu = 2;

class SoloEndToEndTest : public ::testing::TestWithParam<int> {
 protected:
  JoueurSolo j{1280, 720};
  testing_support::LogCapture log;
};

TEST_P(SoloEndToEndTest, AWholeMatchPlayedWithTheMouseEndsAndAWinIsKept) {
  const int level = GetParam();
  j.store().SetInt("niveau", level);
  j.store().SetInt("level", level);
  j.store().SetInt("RestConnet", 1);  // the games service signs in by itself, as the menu left it
  j.store().SetString("PlayerName", "Marius");
  ASSERT_TRUE(game::PersistentObjects::FindOrSpawn(j.eng(), "Social"));
  j.te.Step();
  ASSERT_TRUE(j.te.RunUntil([&] { return j.service.SignedIn(); }, 30));

  j.eng().LoadSceneNow(game::SceneSolo::kNumero);
  ASSERT_TRUE(j.Joue()) << "the match did not end; " << j.Ou();
  const bool victoire = j.message().Affichage == 7;
  std::cout << "level " << level << ": " << (victoire ? "won " : "lost ") << Principal::ScoreBlanc << "-"
            << Principal::ScoreNoir << " in " << j.frames << " frames, " << j.lancers << " throws by the player\n";
  EXPECT_EQ(13, victoire ? Principal::ScoreBlanc : Principal::ScoreNoir);
  EXPECT_GT(j.lancers, 0);

  const std::string etoiles = j.store().GetString(std::to_string(level));
  if (victoire) {
    EXPECT_EQ(j.store().GetInt("niveau"), level + 1);
    EXPECT_EQ(game::Progression::Niveau, level + 1);
    ASSERT_EQ(etoiles.size(), 3u);
    EXPECT_EQ(etoiles[0], '1') << "a win earns its first star";
    EXPECT_EQ(j.Meilleur(), level + 1);
    EXPECT_TRUE(j.Reussi(j.settings.achievements[static_cast<std::size_t>(level - 1)]));
    // Through the stability screen to "continue", then on to the next level.
    ASSERT_TRUE(j.Jusqua(10, 11)) << j.Ou();
    const auto avant = j.eng().activeScene().loadId;
    j.Clique(8);
    ASSERT_TRUE(j.te.RunUntil([&] { return j.eng().activeScene().loadId != avant; }, 120)) << j.Ou();
    EXPECT_EQ(j.eng().activeScene().number, game::SceneSolo::kNumero);
    EXPECT_EQ(j.store().GetInt("level"), level + 1);
  } else {
    EXPECT_EQ(j.store().GetInt("niveau"), level);
    EXPECT_EQ(etoiles, "000") << "a loss earns no star";
    EXPECT_NE(j.Meilleur(), level + 1);
    // Declines the replay: back to the menu.
    ASSERT_TRUE(j.Jusqua(9, 11)) << j.Ou();
    j.Clique(9);
    ASSERT_TRUE(j.te.RunUntil([&] { return j.eng().activeScene().number == kMenu; }, 120)) << j.Ou();
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, SoloEndToEndTest, ::testing::Values(1, 6, 12, 16, 25));

}  // namespace
}  // namespace app
