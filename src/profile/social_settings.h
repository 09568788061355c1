// The games service's identifiers, as the service is configured: the two
// leaderboards (those of the first phone platform, which our service answers
// as) and the 34 achievements, 1 to 25 the solo levels won, 26 and 27 the
// highest level reaching 50 and 500, 28 to 34 the multiplayer points reaching
// each of kPointSteps. The same values configure our local service.
#pragma once

#include <array>
#include <filesystem>
#include <string>

#include "engine/services/games_service_catalog.h"
#include "engine/services/local_games_service.h"

namespace game {

struct SocialSettings {
  static constexpr int kAchievements = 34;
  static constexpr int kFirstPointsEntry = 28;
  static constexpr std::array<int, 7> kPointSteps{1, 5, 10, 25, 100, 500, 1000};

  std::string soloLeaderboard;
  std::string multiLeaderboard;
  std::array<std::string, kAchievements> achievements;  // entry n at [n - 1]

  static SocialSettings Defaults();

  // Our local service with these achievements and leaderboards, its database
  // in the app data folder and the profile's nickname as the player's name.
  engine::LocalGamesServiceSettings LocalService(const std::filesystem::path& dataFolder) const;

 private:
  engine::GamesServiceCatalog Catalog() const;
};

}  // namespace game
