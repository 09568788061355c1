// The games service's identifiers, as the service is configured: the two
// leaderboards (those of the first phone platform, which our service answers
// as) and the 34 achievements, 1 to 25 the solo levels won, 26 and 27 the
// highest level reaching 50 and 500, 28 to 34 the multiplayer points reaching
// each of kPointSteps. The same values configure our local service. They ship
// in data/games_service.tsv (a header line, then one "name<TAB>identifier" a
// line), compiled in; a file of the same form in the app data folder gives
// another service's identifiers without a rebuild.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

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

  static constexpr const char* kFileName = "games_service.tsv";
  static constexpr std::uintmax_t kMaxFileBytes = 64 * 1024;

  // The shipped identifiers.
  static SocialSettings Defaults();
  // The identifiers of the data folder's file when it holds a well-formed
  // one; otherwise, with an error log for a file refused, the shipped ones.
  static SocialSettings ForDataFolder(const std::filesystem::path& dataFolder);
  // Every name given once with a non-empty identifier of visible characters,
  // or none with the reason in error.
  static std::optional<SocialSettings> Parse(std::string_view text, std::string& error);

  // Our local service with these achievements and leaderboards, its database
  // in the app data folder and the profile's nickname as the player's name.
  engine::LocalGamesServiceSettings LocalService(const std::filesystem::path& dataFolder) const;

 private:
  engine::GamesServiceCatalog Catalog() const;
};

}  // namespace game
