/*
 * Parses the embedded table of games service identifiers, then damaged copies of it, and checks
 * both the values and the refusal reasons. A second group writes such a table into a temporary
 * data folder and starts an engine on it. There the identifiers go from the device services into
 * the local service, and a won level shows which ones were used. Each launch builds its own folder
 * and engine, while the log capture belongs to the fixture and can be read once the launch is
 * over.
 */
#include "profile/social_settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/platform/app_data.h"
#include "engine/services/local_games_service.h"
#include "profile/device_services.h"
#include "profile/embedded_texts.h"
#include "profile/profile_scenes.h"
#include "profile/social_handeler.h"
#include "support/files.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"
#include "support/test_engine.h"

namespace game_test {
namespace {

using game::SocialSettings;

// The shipped file with every identifier given a prefix.
std::string Renamed(const std::string& prefix) {
  std::string text(game::EmbeddedTexts::GamesService());
  // The first line also holds a tab, so tabs before the first newline are skipped and the header
  // stays valid. With "x_", the row of achievement_3 ends in "x_achievement_solo_level_3". The
  // search resumes just after the tab, inside the inserted text, so a prefix holding a tab would
  // be found again and again without end.
  for (std::size_t at = text.find('\t'); at != std::string::npos; at = text.find('\t', at + 1))
    if (at > text.find('\n')) text.insert(at + 1, prefix);
  return text;
}

TEST(SocialSettingsTest, TheShippedFileGivesEveryIdentifier) {
  std::string error;
  auto s = SocialSettings::Parse(game::EmbeddedTexts::GamesService(), error);
  ASSERT_TRUE(s) << error;
  // Slots count from 0 and the names in the file from 1: achievement_3 fills achievements[2].
  // Slots 0 to 24 are levels 1 to 25, 25 and 26 the levels 50 and 500, and the multiplayer points
  // begin at 27.
  EXPECT_EQ(s->soloLeaderboard, "leaderboard_solo_level");
  EXPECT_EQ(s->multiLeaderboard, "leaderboard_multiplayer_points");
  EXPECT_EQ(s->achievements[0], "achievement_solo_level_1");
  EXPECT_EQ(s->achievements[24], "achievement_solo_level_25");
  EXPECT_EQ(s->achievements[25], "achievement_solo_level_50");
  EXPECT_EQ(s->achievements[26], "achievement_solo_level_500");
  EXPECT_EQ(s->achievements[27], "achievement_multiplayer_points_1");
  EXPECT_EQ(s->achievements[33], "achievement_multiplayer_points_1000");
  EXPECT_EQ(SocialSettings::Defaults().achievements, s->achievements);
}

TEST(SocialSettingsTest, MalformedFilesAreRefusedWithTheReason) {
  const std::string good = Renamed("x_");
  // Changes the first match alone. The text must be present: a failed find gives npos, and replace
  // then throws. The tab in "achievement_3\t" keeps longer numbers such as achievement_30 from
  // matching.
  auto replaced = [&](const std::string& from, const std::string& to) {
    std::string t = good;
    t.replace(t.find(from), from.size(), to);
    return t;
  };
  struct Case {
    std::string text;
    const char* reason;
  };
  const Case cases[] = {
      {"", "empty"},
      {good.substr(good.find('\n') + 1), "line 1: the first line"},
      {replaced("achievement_3\t", "achievement_3 "), "line 6: not one name and one identifier"},
      {replaced("\tx_achievement_solo_level_3", "\tx_a\tb"), "line 6: not one name and one identifier"},
      {replaced("achievement_3\t", "achievement_35\t"), "unknown name \"achievement_35\""},
      {replaced("achievement_3\t", "achievement_03\t"), "unknown name \"achievement_03\""},
      {replaced("achievement_3\t", "achievement_2\t"), "\"achievement_2\" given twice"},
      {replaced("x_achievement_solo_level_3", ""), "the identifier of \"achievement_3\" is empty"},
      {replaced("x_achievement_solo_level_3", "x achievement"), "the identifier of \"achievement_3\" is empty or holds spaces"},
      {replaced("achievement_3\tx_achievement_solo_level_3\n", ""), "no identifier for \"achievement_3\""},
      {replaced("leaderboard_multi\tx_leaderboard_multiplayer_points\n", ""), "no identifier for \"leaderboard_multi\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reason);
    std::string error;
    EXPECT_FALSE(SocialSettings::Parse(c.text, error));
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
  }
  // Windows line ends and blank lines are fine.
  std::string crlf;
  // Each newline becomes two CRLF pairs, so every row ends in a carriage return and is followed by
  // a line holding nothing else.
  for (char ch : good) crlf += ch == '\n' ? std::string("\r\n\r\n") : std::string(1, ch);
  std::string error;
  auto s = SocialSettings::Parse(crlf, error);
  ASSERT_TRUE(s) << error;
  EXPECT_EQ(s->achievements[2], "x_achievement_solo_level_3");
}

// A launch as the game makes it: the device services read the data folder,
// the local service is built from their identifiers, the menu spawns "Social".
class GamesServiceFileTest : public ::testing::Test {
 protected:
  // The achievement the local service holds after level 3 is won.
  std::string UnlockedForLevel3(const std::string* file) {
    testing_support::TempDir dir;
    const std::filesystem::path data = dir.path() / "data";
    std::filesystem::create_directories(data);
    // The file has to be there before the device services are created below, as they read the
    // folder. A null pointer leaves the folder without one, which selects the shipped identifiers.
    if (file) testing_support::WriteAll(data / SocialSettings::kFileName, *file);
    testing_support::TestEngine te;
    auto& device = te->AddSystem<game::DeviceServices>(engine::AppData(data, dir.path() / "state"));
    te->AddSystem<engine::LocalGamesService>(device.gamesServiceIds().LocalService(data));
    game::ProfileScenes::Register(te.engine());
    te->LoadSceneNow(kMenu);  // spawns "Social", which signs in on a first launch
    te.Step(3);
    engine::SceneObject* object = te->Find("Social");
    auto* social = object ? object->GetComponent<game::SocialHandeler>() : nullptr;
    // A missing object, a missing component and a sign-in that does not finish all give this text,
    // so a failed comparison shows that the launch went wrong and not the identifiers.
    if (!social || !te.RunUntil([&] { return social->Authenticated(); }, 300)) return "not signed in";
    social->ReussiteParNiveau(3);
    te.Step(3);
    return social->unlockedAchievements().empty() ? "" : social->unlockedAchievements().back();
  }

  static constexpr int kMenu = 2;
  // A member rather than a local of the launch, so that its lines can still be checked after the
  // engine is gone.
  testing_support::LogCapture log;
};

TEST_F(GamesServiceFileTest, TheDataFoldersFileChangesWhatTheServiceIsAskedFor) {
  EXPECT_EQ(UnlockedForLevel3(nullptr), "achievement_solo_level_3");
  const std::string other = Renamed("autre_");
  EXPECT_EQ(UnlockedForLevel3(&other), "autre_achievement_solo_level_3");
  EXPECT_TRUE(log.Contains("games service identifiers read from"));
}

TEST_F(GamesServiceFileTest, AMalformedFileIsRefusedAndLoggedAndTheShippedOnesStay) {
  // The header and the single row are well formed, but the other names are absent. Getting the
  // shipped identifier back, and not "x", shows that no part of a refused file is kept.
  const std::string broken = "name\tidentifier\nachievement_3\tx\n";
  EXPECT_EQ(UnlockedForLevel3(&broken), "achievement_solo_level_3");
  EXPECT_TRUE(log.Contains("refused (no identifier for \"leaderboard_solo\"); the shipped ones are used"));
}

}  // namespace
}  // namespace game_test
