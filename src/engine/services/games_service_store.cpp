#include "engine/services/games_service_store.h"

#include <sqlite3.h>

#include <optional>
#include <system_error>

#include "engine/core/log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// Puts a statement back for its next use however its caller leaves.
struct ResetOnExit {
  sqlite3_stmt* statement;
  ~ResetOnExit() {
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
  }
};

bool IsDamage(int rc) {
  rc &= 0xff;
  return rc == SQLITE_CORRUPT || rc == SQLITE_NOTADB || rc == SQLITE_ERROR;
}

fs::path WithSuffix(const fs::path& file, const std::string& suffix) {
  fs::path p = file;
  p += suffix;
  return p;
}

// Moves a damaged database, with its journal, to the first free "<file>.damaged[.N]".
std::optional<fs::path> MoveAside(const fs::path& file, std::string& why) {
  std::error_code ec;
  for (int n = 0; n < 1000; ++n) {
    fs::path to = WithSuffix(file, n == 0 ? ".damaged" : ".damaged." + std::to_string(n));
    if (fs::exists(to, ec)) continue;
    fs::rename(file, to, ec);
    if (ec) {
      why = ec.message();
      return std::nullopt;
    }
    // The journal belongs to the damaged copy; the shared-memory index is rebuilt from it.
    if (fs::exists(WithSuffix(file, "-wal"), ec)) fs::rename(WithSuffix(file, "-wal"), WithSuffix(to, "-wal"), ec);
    fs::remove(WithSuffix(file, "-shm"), ec);
    return to;
  }
  why = "too many damaged copies";
  return std::nullopt;
}

}  // namespace

GamesServiceStore::GamesServiceStore(const fs::path& file, const GamesServiceCatalog& catalog) {
  std::string why;
  const Opened opened = Open(file, catalog, why);
  if (opened == Opened::Ok) return;
  Close();
  if (opened == Opened::Failed) {
    Log::Error("games service: cannot open ", file.string(), " (", why, "); the games service is off for this launch");
    return;
  }
  std::string moveWhy;
  if (auto aside = MoveAside(file, moveWhy))
    Log::Warning("games service: ", file.string(), " is damaged (", why, "); moved it to ", aside->string(),
                 "; the games service is off for this launch");
  else
    Log::Error("games service: ", file.string(), " is damaged (", why, ") and cannot be moved aside (", moveWhy,
               "); the games service is off for this launch");
}

GamesServiceStore::~GamesServiceStore() { Close(); }

GamesServiceStore::Opened GamesServiceStore::Open(const fs::path& file, const GamesServiceCatalog& catalog,
                                                  std::string& why) {
  std::error_code ec;
  if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
  int rc = sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) {
    why = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
    return Opened::Failed;
  }
  sqlite3_busy_timeout(db_, 500);

  // Judge the file before anything is written to it.
  sqlite3_stmt* check = nullptr;
  rc = sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &check, nullptr);
  if (rc != SQLITE_OK) {
    why = sqlite3_errmsg(db_);
    return IsDamage(rc) ? Opened::Damaged : Opened::Failed;
  }
  rc = sqlite3_step(check);
  const unsigned char* verdict = rc == SQLITE_ROW ? sqlite3_column_text(check, 0) : nullptr;
  const bool ok = verdict && std::string_view(reinterpret_cast<const char*>(verdict)) == "ok";
  why = verdict ? reinterpret_cast<const char*>(verdict) : sqlite3_errmsg(db_);
  sqlite3_finalize(check);
  if (!ok) return IsDamage(rc) || verdict ? Opened::Damaged : Opened::Failed;

  // Tables are made in the same transaction that checks their shape, so a
  // file that is another database is rolled back and moved aside as it was.
  if (!Run("BEGIN", why)) return Opened::Failed;
  if (!Run("CREATE TABLE IF NOT EXISTS account(id INTEGER PRIMARY KEY CHECK (id = 1),"
           " signed_in INTEGER NOT NULL DEFAULT 0, changed_at INTEGER)",
           why) ||
      !Run("CREATE TABLE IF NOT EXISTS achievements(id TEXT PRIMARY KEY, unlocked_at INTEGER)", why) ||
      !Run("CREATE TABLE IF NOT EXISTS leaderboards(id TEXT PRIMARY KEY, best INTEGER)", why)) {
    std::string ignored;
    Run("ROLLBACK", ignored);
    return Opened::Failed;
  }
  readAccount_ = Prepare("SELECT signed_in FROM account WHERE id = 1", why);
  writeAccount_ = Prepare("UPDATE account SET signed_in = ?1, changed_at = ?2 WHERE id = 1", why);
  unlock_ = Prepare("UPDATE achievements SET unlocked_at = ?2 WHERE id = ?1 AND unlocked_at IS NULL", why);
  unlockTimes_ = Prepare("SELECT id, unlocked_at FROM achievements WHERE unlocked_at IS NOT NULL", why);
  submit_ = Prepare(
      "UPDATE leaderboards SET best = CASE WHEN typeof(best) <> 'integer' OR best < ?2 THEN ?2 ELSE best END"
      " WHERE id = ?1",
      why);
  best_ = Prepare("SELECT best FROM leaderboards WHERE id = ?1", why);
  sqlite3_stmt* addAccount = Prepare("INSERT OR IGNORE INTO account(id) VALUES (1)", why);
  sqlite3_stmt* addAchievement = Prepare("INSERT OR IGNORE INTO achievements(id) VALUES (?1)", why);
  sqlite3_stmt* addLeaderboard = Prepare("INSERT OR IGNORE INTO leaderboards(id) VALUES (?1)", why);
  const bool prepared = readAccount_ && writeAccount_ && unlock_ && unlockTimes_ && submit_ && best_ &&
                        addAccount && addAchievement && addLeaderboard;

  bool filled = prepared && Step(addAccount);
  for (const auto& e : catalog.achievements) {
    if (!filled) break;
    sqlite3_bind_text(addAchievement, 1, e.id.data(), static_cast<int>(e.id.size()), SQLITE_TRANSIENT);
    filled = Step(addAchievement);
  }
  for (const auto& e : catalog.leaderboards) {
    if (!filled) break;
    sqlite3_bind_text(addLeaderboard, 1, e.id.data(), static_cast<int>(e.id.size()), SQLITE_TRANSIENT);
    filled = Step(addLeaderboard);
  }
  if (prepared && !filled) why = sqlite3_errmsg(db_);
  sqlite3_finalize(addAccount);
  sqlite3_finalize(addAchievement);
  sqlite3_finalize(addLeaderboard);
  if (!filled) {
    std::string ignored;
    Run("ROLLBACK", ignored);
    return prepared ? Opened::Failed : Opened::Damaged;
  }
  return Run("COMMIT", why) && Run("PRAGMA journal_mode=WAL", why) ? Opened::Ok : Opened::Failed;
}

bool GamesServiceStore::Run(const char* sql, std::string& why) {
  sqlite3_stmt* s = nullptr;
  if (sqlite3_prepare_v2(db_, sql, -1, &s, nullptr) != SQLITE_OK) {
    why = sqlite3_errmsg(db_);
    return false;
  }
  int rc;
  while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
  }
  if (rc != SQLITE_DONE) why = sqlite3_errmsg(db_);
  sqlite3_finalize(s);
  return rc == SQLITE_DONE;
}

sqlite3_stmt* GamesServiceStore::Prepare(const char* sql, std::string& why) {
  sqlite3_stmt* s = nullptr;
  if (sqlite3_prepare_v2(db_, sql, -1, &s, nullptr) != SQLITE_OK) {
    why = sqlite3_errmsg(db_);
    sqlite3_finalize(s);
    return nullptr;
  }
  return s;
}

bool GamesServiceStore::Step(sqlite3_stmt* statement) const {
  ResetOnExit reset{statement};
  if (sqlite3_step(statement) == SQLITE_DONE) return true;
  Log::Error("games service: cannot write its database: ", sqlite3_errmsg(db_));
  return false;
}

void GamesServiceStore::Close() {
  for (sqlite3_stmt* s : {readAccount_, writeAccount_, unlock_, unlockTimes_, submit_, best_}) sqlite3_finalize(s);
  readAccount_ = writeAccount_ = unlock_ = unlockTimes_ = submit_ = best_ = nullptr;
  if (db_) sqlite3_close_v2(db_);
  db_ = nullptr;
}

bool GamesServiceStore::SignedIn() const {
  if (!db_) return false;
  ResetOnExit reset{readAccount_};
  return sqlite3_step(readAccount_) == SQLITE_ROW && sqlite3_column_type(readAccount_, 0) == SQLITE_INTEGER &&
         sqlite3_column_int64(readAccount_, 0) == 1;
}

bool GamesServiceStore::SetSignedIn(bool on, std::int64_t when) {
  if (!db_) return false;
  sqlite3_bind_int(writeAccount_, 1, on ? 1 : 0);
  sqlite3_bind_int64(writeAccount_, 2, when);
  return Step(writeAccount_);
}

bool GamesServiceStore::Unlock(std::string_view achievementId, std::int64_t when) {
  if (!db_) return false;
  sqlite3_bind_text(unlock_, 1, achievementId.data(), static_cast<int>(achievementId.size()), SQLITE_TRANSIENT);
  sqlite3_bind_int64(unlock_, 2, when);
  return Step(unlock_);
}

std::map<std::string, std::int64_t> GamesServiceStore::UnlockTimes() const {
  std::map<std::string, std::int64_t> times;
  if (!db_) return times;
  ResetOnExit reset{unlockTimes_};
  while (sqlite3_step(unlockTimes_) == SQLITE_ROW) {
    const unsigned char* id = sqlite3_column_text(unlockTimes_, 0);
    if (!id || sqlite3_column_type(unlockTimes_, 1) != SQLITE_INTEGER) {
      Log::Warning("games service: a damaged unlock time is read as locked");
      continue;
    }
    times[reinterpret_cast<const char*>(id)] = sqlite3_column_int64(unlockTimes_, 1);
  }
  return times;
}

bool GamesServiceStore::SubmitScore(std::string_view leaderboardId, std::int64_t score) {
  if (!db_) return false;
  sqlite3_bind_text(submit_, 1, leaderboardId.data(), static_cast<int>(leaderboardId.size()), SQLITE_TRANSIENT);
  sqlite3_bind_int64(submit_, 2, score);
  return Step(submit_);
}

std::optional<std::int64_t> GamesServiceStore::BestScore(std::string_view leaderboardId) const {
  if (!db_) return std::nullopt;
  ResetOnExit reset{best_};
  sqlite3_bind_text(best_, 1, leaderboardId.data(), static_cast<int>(leaderboardId.size()), SQLITE_TRANSIENT);
  if (sqlite3_step(best_) != SQLITE_ROW) return std::nullopt;
  const int type = sqlite3_column_type(best_, 0);
  if (type == SQLITE_INTEGER) return sqlite3_column_int64(best_, 0);
  if (type != SQLITE_NULL) Log::Warning("games service: the damaged best score of ", leaderboardId, " is read as none");
  return std::nullopt;
}

}  // namespace engine
