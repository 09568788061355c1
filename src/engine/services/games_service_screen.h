// What the local games service's own screens list: its achievements, locked
// and unlocked, and its leaderboards with the player's best. The drawing is
// the overlay's; this is only the content, rebuilt each time a screen opens.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/services/games_service_catalog.h"

namespace engine {

struct GamesServiceScreen {
  struct Line {
    std::string label;
    std::string value;
    bool achieved = false;  // unlocked, or a score is held
  };

  std::string title;
  std::vector<Line> lines;

  // Unlock times are seconds since 1970, shown as the local date.
  static GamesServiceScreen Achievements(const GamesServiceCatalog& catalog,
                                         const std::map<std::string, std::int64_t>& unlockTimes);
  static GamesServiceScreen Leaderboards(const GamesServiceCatalog& catalog,
                                         const std::map<std::string, std::optional<std::int64_t>>& bests);
};

}  // namespace engine
