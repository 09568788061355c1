/*
 * Turns tab-separated text into the games service's identifiers, and those into the settings of
 * the local service. Parse is the single gate: the compiled-in text and a data-folder file both go
 * through it, and it returns a complete set or nothing, so identifiers from the two sources are
 * never mixed. ForDataFolder falls back to Defaults, logging the reason left in one error string
 * by whichever step refused the file. LocalService works from the instance it is called on, so its
 * catalog carries that instance's identifiers.
 */
#include "profile/social_settings.h"

#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/core/log.h"
#include "profile/embedded_texts.h"
#include "profile/progression.h"

namespace game {

namespace {

constexpr std::string_view kHeader = "name\tidentifier";

// Where each name of the file goes.
std::string* Slot(SocialSettings& s, std::string_view name) {
  if (name == "leaderboard_solo") return &s.soloLeaderboard;
  if (name == "leaderboard_multi") return &s.multiLeaderboard;
  constexpr std::string_view kAchievement = "achievement_";
  if (!name.starts_with(kAchievement)) return nullptr;
  const std::string_view digits = name.substr(kAchievement.size());
  // Two digits at most keep n below 100, so the sum cannot overflow. Refusing a leading zero
  // leaves each entry one spelling: "achievement_7" is taken, "achievement_07" and "achievement_0"
  // are not.
  if (digits.empty() || digits.size() > 2 || digits.front() == '0') return nullptr;
  int n = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return nullptr;
    n = n * 10 + (c - '0');
  }
  // The first digit is not zero, so n is at least 1 and n - 1 stays inside the array: 34 gives
  // index 33, 35 gives null.
  return n <= SocialSettings::kAchievements ? &s.achievements[static_cast<std::size_t>(n - 1)] : nullptr;
}

bool IsVisible(std::string_view text) {
  for (char c : text)
    if (c <= ' ' || c == '\x7f') return false;
  return true;
}

std::optional<std::string> ReadSmallFile(const std::filesystem::path& file, std::string& error) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) {
    error = "not a regular file";
    return std::nullopt;
  }
  // On failure file_size returns the largest value, so this branch is taken then too, and ec tells
  // the two cases apart.
  if (std::filesystem::file_size(file, ec) > SocialSettings::kMaxFileBytes || ec) {
    error = ec ? ec.message() : "larger than " + std::to_string(SocialSettings::kMaxFileBytes) + " bytes";
    return std::nullopt;
  }
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  // Tests the file stream, not text: copying an empty file sets the fail bit of text only, so it
  // comes back as an empty string, which Parse refuses.
  if (!in) {
    error = "cannot be read";
    return std::nullopt;
  }
  return text.str();
}

}  // namespace

std::optional<SocialSettings> SocialSettings::Parse(std::string_view text, std::string& error) {
  SocialSettings s;
  int lineNumber = 0;
  bool header = true;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // The last line needs no newline: end is then npos, line takes the rest and text becomes
    // empty, which ends the loop.
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    ++lineNumber;
    if (line.ends_with('\r')) line.remove_suffix(1);
    const std::string where = "line " + std::to_string(lineNumber) + ": ";
    if (header) {
      if (line != kHeader) {
        error = where + "the first line is not \"name<TAB>identifier\"";
        return std::nullopt;
      }
      header = false;
      continue;
    }
    // Blank lines are allowed only after the header, and they still count in the line numbers of
    // the errors.
    if (line.empty()) continue;
    const std::size_t tab = line.find('\t');
    if (tab == std::string_view::npos || line.find('\t', tab + 1) != std::string_view::npos) {
      error = where + "not one name and one identifier";
      return std::nullopt;
    }
    const std::string_view name = line.substr(0, tab);
    const std::string_view id = line.substr(tab + 1);
    std::string* slot = Slot(s, name);
    if (!slot) {
      error = where + "unknown name \"" + std::string(name) + "\"";
      return std::nullopt;
    }
    // An empty identifier is refused before it can be stored, so a filled slot means the name came
    // earlier.
    if (!slot->empty()) {
      error = where + "\"" + std::string(name) + "\" given twice";
      return std::nullopt;
    }
    if (id.empty() || !IsVisible(id)) {
      error = where + "the identifier of \"" + std::string(name) + "\" is empty or holds spaces or control characters";
      return std::nullopt;
    }
    *slot = id;
  }
  if (header) {
    error = "empty";
    return std::nullopt;
  }
  if (s.soloLeaderboard.empty() || s.multiLeaderboard.empty()) {
    error = std::string("no identifier for \"") + (s.soloLeaderboard.empty() ? "leaderboard_solo" : "leaderboard_multi") + "\"";
    return std::nullopt;
  }
  for (int n = 1; n <= kAchievements; ++n) {
    if (s.achievements[static_cast<std::size_t>(n - 1)].empty()) {
      error = "no identifier for \"achievement_" + std::to_string(n) + "\"";
      return std::nullopt;
    }
  }
  return s;
}

SocialSettings SocialSettings::Defaults() {
  std::string error;
  if (auto shipped = Parse(EmbeddedTexts::GamesService(), error)) return *std::move(shipped);
  // Only a broken build gets here; the games service then knows nothing.
  engine::Log::Error("shipped games service identifiers refused: ", error);
  return {};
}

SocialSettings SocialSettings::ForDataFolder(const std::filesystem::path& dataFolder) {
  const std::filesystem::path file = dataFolder / kFileName;
  std::error_code ec;
  // symlink_status looks at the link itself, so a link to a missing target counts as present and
  // is refused with a log instead of passing for no file.
  if (!std::filesystem::exists(std::filesystem::symlink_status(file, ec))) return Defaults();
  std::string error;
  if (auto text = ReadSmallFile(file, error)) {
    if (auto given = Parse(*text, error)) {
      engine::Log::Info("games service identifiers read from ", file.string());
      return *std::move(given);
    }
  }
  engine::Log::Error("games service identifiers in ", file.string(), " refused (", error,
                     "); the shipped ones are used");
  return Defaults();
}

engine::GamesServiceCatalog SocialSettings::Catalog() const {
  engine::GamesServiceCatalog catalog;
  for (int n = 1; n <= 25; ++n) catalog.achievements.push_back({achievements[n - 1], "Solo level " + std::to_string(n) + " won"});
  catalog.achievements.push_back({achievements[25], "Solo level 50 reached"});
  catalog.achievements.push_back({achievements[26], "Solo level 500 reached"});
  for (std::size_t i = 0; i < kPointSteps.size(); ++i) {
    const int points = kPointSteps[i];
    // Step 0 gives index 27, entry 28, "1 multiplayer point"; step 6 gives index 33, the last one,
    // "1000 multiplayer points".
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
  // Read at each call, so a nickname changed after the settings were built is picked up.
  settings.nickname = [] { return Progression::PlayerName; };
  return settings;
}

}  // namespace game
