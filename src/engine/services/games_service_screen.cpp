/*
 * Turns the catalogue and the stored results into titled lines of text, with no drawing and no
 * database access. The catalogue decides which lines appear and their order, so a result whose id
 * it lacks is not shown.
 */
#include "engine/services/games_service_screen.h"

#include <ctime>

namespace engine {

namespace {

std::string LocalDate(std::int64_t seconds) {
  const std::time_t t = static_cast<std::time_t>(seconds);
  // The date takes 10 characters, within the 16; a time localtime_r cannot convert gives an empty
  // text.
  std::tm parts{};
  char text[16] = "";
  if (localtime_r(&t, &parts)) std::strftime(text, sizeof text, "%Y-%m-%d", &parts);
  return text;
}

}  // namespace

GamesServiceScreen GamesServiceScreen::Achievements(const GamesServiceCatalog& catalog,
                                                    const std::map<std::string, std::int64_t>& unlockTimes) {
  GamesServiceScreen screen;
  int unlocked = 0;
  for (const auto& entry : catalog.achievements) {
    auto it = unlockTimes.find(entry.id);
    const bool done = it != unlockTimes.end();
    unlocked += done ? 1 : 0;
    screen.lines.push_back({entry.title, done ? "Unlocked " + LocalDate(it->second) : "Locked", done});
  }
  // With one of three unlocked this reads "Achievements 1/3".
  screen.title = "Achievements " + std::to_string(unlocked) + "/" + std::to_string(catalog.achievements.size());
  return screen;
}

GamesServiceScreen GamesServiceScreen::Leaderboards(const GamesServiceCatalog& catalog,
                                                    const std::map<std::string, std::optional<std::int64_t>>& bests) {
  GamesServiceScreen screen;
  screen.title = "Leaderboards";
  for (const auto& entry : catalog.leaderboards) {
    auto it = bests.find(entry.id);
    // A missing key and an empty value both mean no score, while a best of 0 counts as held.
    const bool held = it != bests.end() && it->second;
    screen.lines.push_back({entry.title, held ? "Your best: " + std::to_string(*it->second) : "No score yet", held});
  }
  return screen;
}

}  // namespace engine
