// A solo match won while the disk fills: the win is shown, the player is told
// it cannot be saved yet, and once space is back the level, the star, the
// best score and the achievement are all on disk.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/engine.h"
#include "engine/platform/settings_store.h"
#include "engine/services/games_service_store.h"
#include "engine/ui/text.h"
#include "joueur_solo.h"
#include "match/principal.h"
#include "match/scene_solo.h"
#include "profile/embedded_texts.h"
#include "profile/persistent_objects.h"
#include "profile/progression.h"
#include "profile/save_notice.h"
#include "profile/text_table.h"
#include "support/isolated_child.h"

namespace app {
namespace {

namespace fs = std::filesystem;
using testing_support::IsolatedChild;

constexpr int kFillAtFrame = 3000;

std::string NoticeText(engine::Engine& e) {
  engine::SceneObject* band = e.Find(game::SaveNotice::kName);
  if (!band) return "";
  const engine::Text* text = band->GetComponentInChildren<engine::Text>();
  return text ? text->text() : "";
}

TEST(SoloFullDiskTest, AMatchWonWhileTheDiskFillsKeepsItsWinOnceSpaceIsBack) {
  std::string why;
  const auto result = IsolatedChild::Run({true, -1}, [] {
    // The whole temporary folder on a small disk of its own.
    if (!IsolatedChild::MountTmpfs("/tmp", 1 << 20)) return std::string("no tmpfs mount");
    {
      fs::path filler;
      JoueurSolo j{1280, 720};
      j.store().SetInt("niveau", 1);
      j.store().SetInt("level", 1);
      j.store().SetInt("RestConnet", 1);
      j.store().SetString("PlayerName", "Marius");
      EXPECT_TRUE(game::PersistentObjects::FindOrSpawn(j.eng(), "Social"));
      j.te.Step();
      EXPECT_TRUE(j.te.RunUntil([&] { return j.service.SignedIn(); }, 30));
      j.eng().LoadSceneNow(game::SceneSolo::kNumero);
      EXPECT_TRUE(j.Joue([&] {
        if (j.frames == kFillAtFrame) filler = IsolatedChild::FillDisk(j.dir.path());
      })) << j.Ou();
      EXPECT_FALSE(filler.empty()) << "the match ended before the disk filled";
      EXPECT_EQ(j.message().Affichage, 7) << "level 1 is won";
      EXPECT_EQ(game::Principal::ScoreBlanc, 13);
      // Shown and kept in memory, not on disk; the player is told.
      j.te.Step(60);
      EXPECT_EQ(game::Progression::Niveau, 2);
      EXPECT_EQ(j.store().GetInt("niveau"), 2);
      EXPECT_EQ(j.device.saveState(), engine::SaveState::Held);
      const std::optional<game::TextTable> texts = game::TextTable::Parse("notices", game::EmbeddedTexts::Notices());
      EXPECT_EQ(NoticeText(j.eng()), texts->Text(game::SaveNotice::kTextHeld, game::TextTable::kFrench));
      // Space is back: written within the next retry, and the notice goes.
      fs::remove(filler);
      j.te.RunSeconds(6);
      EXPECT_EQ(j.device.saveState(), engine::SaveState::Saved);
      EXPECT_EQ(j.eng().Find(game::SaveNotice::kName), nullptr);

      // On disk: what another launch reads from the files.
      const fs::path data = j.device.appData().DataFolder();
      engine::SettingsStore store(data / engine::SettingsStore::kFileName);
      EXPECT_EQ(store.GetInt("niveau"), 2);
      EXPECT_EQ(store.GetString("1").substr(0, 1), "1") << "the first star of level 1";
      const engine::LocalGamesServiceSettings local = j.settings.LocalService(data);
      engine::GamesServiceStore games(local.database, local.catalog);
      EXPECT_EQ(games.BestScore(j.settings.soloLeaderboard), 2);
      EXPECT_TRUE(games.UnlockTimes().count(j.settings.achievements[0]));
    }
    return std::string();
  }, why);
  if (result == IsolatedChild::Result::Skipped) GTEST_SKIP() << why;
  EXPECT_EQ(result, IsolatedChild::Result::Passed) << why;
}

}  // namespace
}  // namespace app
