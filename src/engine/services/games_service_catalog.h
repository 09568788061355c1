// The achievements and leaderboards a games service knows, in the order its
// screens list them. The identifiers are the service's configuration, given
// by the game.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct GamesServiceCatalog {
  struct Entry {
    std::string id;
    std::string title;
  };

  std::vector<Entry> achievements;
  std::vector<Entry> leaderboards;

  bool HasAchievement(std::string_view id) const { return Holds(achievements, id); }
  bool HasLeaderboard(std::string_view id) const { return Holds(leaderboards, id); }

 private:
  static bool Holds(const std::vector<Entry>& entries, std::string_view id) {
    for (const Entry& e : entries)
      if (e.id == id) return true;
    return false;
  }
};

}  // namespace engine
