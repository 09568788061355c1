// The local games service's database (SQLite): whether the player is signed
// in, each achievement with its unlock time, and the best score of each
// leaderboard. Every change is committed before its call returns, or, when
// the file cannot take it (a full disk, a read-only folder), kept in memory,
// read back by this session and written at the next change, at each Retry
// and when the store closes.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/sqlite_file.h"
#include "engine/services/games_service_catalog.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class GamesServiceStore {
 public:
  // Opens or creates the database, with a row for each entry of the catalogue.
  // A damaged file, or one that is not this database, is moved aside as
  // "<file>.damaged" (".damaged.1", ... when that name is taken); then, as when
  // the file exists but cannot be read at all, the store is not usable. One
  // that can only be read is read as it stands. All of it is logged.
  GamesServiceStore(const std::filesystem::path& file, const GamesServiceCatalog& catalog);
  ~GamesServiceStore();
  GamesServiceStore(const GamesServiceStore&) = delete;
  GamesServiceStore& operator=(const GamesServiceStore&) = delete;

  bool usable() const { return usable_; }

  // Each change returns false when it is not on disk (it is then held, as above).
  bool SignedIn() const;
  bool SetSignedIn(bool on, std::int64_t when);

  // Keeps the first unlock time of an achievement that is already unlocked.
  bool Unlock(std::string_view achievementId, std::int64_t when);
  // Unlock times (seconds since 1970) of the unlocked achievements.
  std::map<std::string, std::int64_t> UnlockTimes() const;

  // Keeps the higher of the stored best and the score.
  bool SubmitScore(std::string_view leaderboardId, std::int64_t score);
  std::optional<std::int64_t> BestScore(std::string_view leaderboardId) const;

  // Writes what is held; true when nothing is held any more.
  bool Retry();
  SaveState saveState() const;

 private:
  enum class Opened { Writable, ReadOnly, Missing, Unreadable, Damaged };
  struct Held {
    std::optional<std::pair<bool, std::int64_t>> signedIn;
    std::map<std::string, std::int64_t, std::less<>> unlocks;
    std::map<std::string, std::int64_t, std::less<>> bests;
    bool empty() const { return !signedIn && unlocks.empty() && bests.empty(); }
  };

  Opened Open(std::string& why);
  Opened MakeTables(std::string& why);
  bool PrepareStatements(std::string& why);
  bool Run(const char* sql, std::string& why);
  sqlite3_stmt* Prepare(const char* sql, std::string& why);
  bool Step(sqlite3_stmt* statement);
  bool WriteHeld();
  void Close();

  std::filesystem::path file_;
  GamesServiceCatalog catalog_;
  bool usable_ = false;
  bool writable_ = false;
  Held held_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* readAccount_ = nullptr;
  sqlite3_stmt* writeAccount_ = nullptr;
  sqlite3_stmt* unlock_ = nullptr;
  sqlite3_stmt* unlockTimes_ = nullptr;
  sqlite3_stmt* submit_ = nullptr;
  sqlite3_stmt* best_ = nullptr;
};

}  // namespace engine
