#include "profile/social_settings.h"

#include "profile/progression.h"

namespace game {

SocialSettings SocialSettings::Defaults() {
  SocialSettings s;
  s.soloLeaderboard = "leaderboard_solo_level";
  s.multiLeaderboard = "leaderboard_multiplayer_points";
  for (int n = 1; n <= 25; ++n) s.achievements[n - 1] = "achievement_solo_level_" + std::to_string(n);
  s.achievements[25] = "achievement_solo_level_50";
  s.achievements[26] = "achievement_solo_level_500";
  for (std::size_t i = 0; i < kPointSteps.size(); ++i)
    s.achievements[kFirstPointsEntry - 1 + i] = "achievement_multiplayer_points_" + std::to_string(kPointSteps[i]);
  return s;
}

engine::GamesServiceCatalog SocialSettings::Catalog() const {
  engine::GamesServiceCatalog catalog;
  for (int n = 1; n <= 25; ++n) catalog.achievements.push_back({achievements[n - 1], "Solo level " + std::to_string(n) + " won"});
  catalog.achievements.push_back({achievements[25], "Solo level 50 reached"});
  catalog.achievements.push_back({achievements[26], "Solo level 500 reached"});
  for (std::size_t i = 0; i < kPointSteps.size(); ++i) {
    const int points = kPointSteps[i];
    catalog.achievements.push_back({achievements[kFirstPointsEntry - 1 + i],
                                    std::to_string(points) + (points == 1 ? " multiplayer point" : " multiplayer points")});
  }
  catalog.leaderboards = {{soloLeaderboard, "Highest solo level"}, {multiLeaderboard, "Multiplayer points"}};
  return catalog;
}

engine::LocalGamesServiceSettings SocialSettings::LocalService(const std::filesystem::path& dataFolder) const {
  engine::LocalGamesServiceSettings settings;
  settings.database = dataFolder / "games_service.db";
  settings.catalog = Catalog();
  settings.nickname = [] { return Progression::PlayerName; };
  return settings;
}

}  // namespace game
