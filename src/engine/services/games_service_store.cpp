/*
 * Keeps the service's state in SQLite, with a second copy in held_ for changes the file did not
 * take. A change goes straight to its prepared statement while the file is writable and nothing is
 * held; otherwise it joins held_ and Retry tries to write all of it. Reads combine both places.
 * Open can run again during the store's life: it replaces the connection and its statements but
 * leaves held_ alone.
 */
#include "engine/services/games_service_store.h"

#include <sqlite3.h>

#include <algorithm>
#include <system_error>

#include "engine/core/log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr int kBusyTimeoutMs = 500;

// Puts a statement back for its next use however its caller leaves.
struct ResetOnExit {
  sqlite3_stmt* statement;
  ~ResetOnExit() {
    // Resetting ends the statement's read or write on the database, but leaves its bound values,
    // so these are cleared apart.
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
  }
};

void BindText(sqlite3_stmt* s, int index, std::string_view text) {
  // The length is passed because a string_view need not end in a zero; SQLITE_TRANSIENT makes
  // SQLite copy the text, so it may go away before the step.
  sqlite3_bind_text(s, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

}  // namespace

GamesServiceStore::GamesServiceStore(const fs::path& file, const GamesServiceCatalog& catalog)
    : file_(file), catalog_(catalog) {
  std::error_code ec;
  // The error code is not looked at: a folder that could not be made shows up as a failure to open
  // the file.
  if (file_.has_parent_path()) fs::create_directories(file_.parent_path(), ec);
  std::string why;
  const Opened opened = Open(why);
  // Missing still counts as usable: there is nothing to read, but changes are held until a later
  // Open can create the file.
  usable_ = opened == Opened::Writable || opened == Opened::ReadOnly || opened == Opened::Missing;
  switch (opened) {
    case Opened::Writable:
      return;
    case Opened::ReadOnly:
      Log::Warning("games service: ", file_.string(), " cannot be written (", why,
                   "); it is read as stored and new unlocks and scores are kept in memory until it can be written");
      return;
    case Opened::Missing:
      Log::Error("games service: cannot create ", file_.string(), " (", why,
                 "); unlocks and scores are kept in memory until it can be written");
      return;
    case Opened::Unreadable:
      Log::Error("games service: cannot open ", file_.string(), " (", why,
                 "); the games service is off for this launch");
      return;
    case Opened::Damaged:
      break;
  }
  // The connection is closed before the file is renamed, so no open handle goes with it. usable_
  // stays false, and from then on each change is refused rather than held.
  Close();
  std::string moveWhy;
  if (auto aside = SqliteFile::MoveAside(file_, moveWhy))
    Log::Warning("games service: ", file_.string(), " is damaged (", why, "); moved it to ", aside->string(),
                 "; the games service is off for this launch");
  else
    Log::Error("games service: ", file_.string(), " is damaged (", why, ") and cannot be moved aside (", moveWhy,
               "); the games service is off for this launch");
}

GamesServiceStore::~GamesServiceStore() {
  // Retry is true when nothing was held, so the error is logged only for changes really left over.
  // It needs the connection, so Close comes after it.
  if (usable_ && !Retry())
    Log::Error("games service: unlocks and scores kept in memory could not be written to ", file_.string(),
               " and are lost");
  Close();
}

GamesServiceStore::Opened GamesServiceStore::Open(std::string& why) {
  Close();
  SqliteFile::Opened file = SqliteFile::Open(file_, kBusyTimeoutMs);
  db_ = file.db;
  why = file.why;
  switch (file.access) {
    case SqliteFile::Access::Damaged: return Opened::Damaged;
    case SqliteFile::Access::Unreadable: return Opened::Unreadable;
    case SqliteFile::Access::Missing: return Opened::Missing;
    case SqliteFile::Access::Writable:
    case SqliteFile::Access::ReadOnly: break;
  }
  // Both the open result and SQLite itself must say the database takes writes; sqlite3_db_readonly
  // gives 0 only for a writable one.
  writable_ = file.access == SqliteFile::Access::Writable && sqlite3_db_readonly(db_, "main") == 0;
  if (writable_) {
    const Opened made = MakeTables(why);
    // Writable and Damaged are final. ReadOnly goes on to the read path below, where a statement
    // that cannot be prepared stays null and its reader then skips the file.
    if (made != Opened::ReadOnly) return made;
    writable_ = false;
  }
  // Read as stored; a file without the tables yet reads empty.
  PrepareStatements(why);
  return Opened::ReadOnly;
}

// The tables and a row for each entry of the catalogue, made in the
// transaction that checks their shape, so a file that is another database is
// rolled back and moved aside as it was (Damaged). ReadOnly when the file
// did not take the writes.
GamesServiceStore::Opened GamesServiceStore::MakeTables(std::string& why) {
  if (!Run("BEGIN", why)) return Opened::ReadOnly;
  std::string ignored;
  if (!Run("CREATE TABLE IF NOT EXISTS account(id INTEGER PRIMARY KEY CHECK (id = 1),"
           " signed_in INTEGER NOT NULL DEFAULT 0, changed_at INTEGER)",
           why) ||
      !Run("CREATE TABLE IF NOT EXISTS achievements(id TEXT PRIMARY KEY, unlocked_at INTEGER)", why) ||
      !Run("CREATE TABLE IF NOT EXISTS leaderboards(id TEXT PRIMARY KEY, best INTEGER)", why)) {
    Run("ROLLBACK", ignored);
    return Opened::ReadOnly;
  }
  // IF NOT EXISTS accepts any table of that name, so preparing the statements is the real check of
  // the columns: a leaderboards table without "best" fails here.
  if (!PrepareStatements(why)) {
    Run("ROLLBACK", ignored);
    return Opened::Damaged;
  }
  // OR IGNORE leaves existing rows with their times and scores, so only entries new to the
  // catalogue get an empty row. Unlock and submit are plain UPDATEs and change nothing for an id
  // without a row.
  sqlite3_stmt* addAccount = Prepare("INSERT OR IGNORE INTO account(id) VALUES (1)", why);
  sqlite3_stmt* addAchievement = Prepare("INSERT OR IGNORE INTO achievements(id) VALUES (?1)", why);
  sqlite3_stmt* addLeaderboard = Prepare("INSERT OR IGNORE INTO leaderboards(id) VALUES (?1)", why);
  bool filled = addAccount && addAchievement && addLeaderboard && Step(addAccount);
  for (const auto& e : catalog_.achievements) {
    if (!filled) break;
    BindText(addAchievement, 1, e.id);
    filled = Step(addAchievement);
  }
  for (const auto& e : catalog_.leaderboards) {
    if (!filled) break;
    BindText(addLeaderboard, 1, e.id);
    filled = Step(addLeaderboard);
  }
  // Tells the two failures apart: a statement that does not prepare means tables of another shape
  // (Damaged), a step that fails means the file did not take the write (ReadOnly). The message is
  // taken before the ROLLBACK can replace it.
  const bool prepared = addAccount && addAchievement && addLeaderboard;
  if (!filled && prepared) why = sqlite3_errmsg(db_);
  sqlite3_finalize(addAccount);
  sqlite3_finalize(addAchievement);
  sqlite3_finalize(addLeaderboard);
  if (!filled) {
    Run("ROLLBACK", ignored);
    return prepared ? Opened::ReadOnly : Opened::Damaged;
  }
  return Run("COMMIT", why) && Run("PRAGMA journal_mode=WAL", why) ? Opened::Writable : Opened::ReadOnly;
}

// Goes on after a failure, so that the statements whose tables do exist can still be used for
// reading; the result is true only when all of them prepared.
bool GamesServiceStore::PrepareStatements(std::string& why) {
  readAccount_ = Prepare("SELECT signed_in FROM account WHERE id = 1", why);
  writeAccount_ = Prepare("UPDATE account SET signed_in = ?1, changed_at = ?2 WHERE id = 1", why);
  // The IS NULL test keeps the first time: unlocked at 100 and again at 200, it stays 100.
  unlock_ = Prepare("UPDATE achievements SET unlocked_at = ?2 WHERE id = ?1 AND unlocked_at IS NULL", why);
  unlockTimes_ = Prepare("SELECT id, unlocked_at FROM achievements WHERE unlocked_at IS NOT NULL", why);
  // A stored 50 stays against 30 and gives way to 80. The typeof test is needed because a
  // comparison with NULL is not true, which would keep an empty best for ever, and because text
  // sorts above every number.
  submit_ = Prepare(
      "UPDATE leaderboards SET best = CASE WHEN typeof(best) <> 'integer' OR best < ?2 THEN ?2 ELSE best END"
      " WHERE id = ?1",
      why);
  best_ = Prepare("SELECT best FROM leaderboards WHERE id = ?1", why);
  return readAccount_ && writeAccount_ && unlock_ && unlockTimes_ && submit_ && best_;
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

// For statements that return no rows. True means the statement ran, not that a row matched. The
// error code is read before the reset at scope end; when it calls for a new connection, clearing
// writable_ makes the next Retry open one.
bool GamesServiceStore::Step(sqlite3_stmt* statement) {
  ResetOnExit reset{statement};
  if (sqlite3_step(statement) == SQLITE_DONE) return true;
  if (SqliteFile::NeedsReopen(sqlite3_extended_errcode(db_))) writable_ = false;
  return false;
}

void GamesServiceStore::Close() {
  // Finalizing null does nothing, so Close may run on a store that never opened or is already
  // closed. The pointers are nulled because the readers test them.
  for (sqlite3_stmt* s : {readAccount_, writeAccount_, unlock_, unlockTimes_, submit_, best_}) sqlite3_finalize(s);
  readAccount_ = writeAccount_ = unlock_ = unlockTimes_ = submit_ = best_ = nullptr;
  if (db_) sqlite3_close_v2(db_);
  db_ = nullptr;
  writable_ = false;
}

bool GamesServiceStore::WriteHeld() {
  std::string why;
  // IMMEDIATE takes the write lock at once, so another writer is met here and not halfway through.
  // The held changes go in together or not at all, and held_ is emptied only after the commit, so
  // a failure loses none.
  if (!Run("BEGIN IMMEDIATE", why)) return false;
  bool written = true;
  if (held_.signedIn) {
    sqlite3_bind_int(writeAccount_, 1, held_.signedIn->first ? 1 : 0);
    sqlite3_bind_int64(writeAccount_, 2, held_.signedIn->second);
    written = Step(writeAccount_);
  }
  for (const auto& [id, when] : held_.unlocks) {
    if (!written) break;
    BindText(unlock_, 1, id);
    sqlite3_bind_int64(unlock_, 2, when);
    written = Step(unlock_);
  }
  for (const auto& [id, score] : held_.bests) {
    if (!written) break;
    BindText(submit_, 1, id);
    sqlite3_bind_int64(submit_, 2, score);
    written = Step(submit_);
  }
  if (!written || !Run("COMMIT", why)) {
    // Read before the ROLLBACK, whose own result would replace the code.
    if (SqliteFile::NeedsReopen(sqlite3_extended_errcode(db_))) writable_ = false;
    std::string ignored;
    Run("ROLLBACK", ignored);
    return false;
  }
  held_ = {};
  Log::Info("games service: the unlocks and scores kept in memory are now written to ", file_.string());
  return true;
}

// Cheap to call when nothing is held. Otherwise a connection that is not writable is replaced
// first; if the new one cannot write either, held_ stays as it is for a later call.
bool GamesServiceStore::Retry() {
  if (held_.empty()) return true;
  if (!usable_) return false;
  if (!writable_) {
    // A new connection sees the file as it is now; without writing, it is
    // read as before.
    std::string why;
    if (Open(why) != Opened::Writable) return false;
  }
  return WriteHeld();
}

SaveState GamesServiceStore::saveState() const {
  if (!usable_) return SaveState::Saved;  // the service is off: nothing is taken to keep
  return held_.empty() ? SaveState::Saved : SaveState::Held;
}

bool GamesServiceStore::SignedIn() const {
  // A held value is newer than the stored one, so it wins.
  if (held_.signedIn) return held_.signedIn->first;
  if (!readAccount_) return false;
  ResetOnExit reset{readAccount_};
  return sqlite3_step(readAccount_) == SQLITE_ROW && sqlite3_column_type(readAccount_, 0) == SQLITE_INTEGER &&
         sqlite3_column_int64(readAccount_, 0) == 1;
}

bool GamesServiceStore::SetSignedIn(bool on, std::int64_t when) {
  if (!usable_) return false;
  // Once anything is held, new changes must queue behind it. If "on" were held and "off" written
  // directly, the later replay would turn the player back on.
  if (held_.empty() && writable_) {
    sqlite3_bind_int(writeAccount_, 1, on ? 1 : 0);
    sqlite3_bind_int64(writeAccount_, 2, when);
    if (Step(writeAccount_)) return true;
    Log::Error("games service: cannot write its database: ", sqlite3_errmsg(db_), "; kept in memory");
  }
  held_.signedIn = {on, when};
  // The change has been taken either way; false only says that it is not on disk yet.
  return Retry();
}

bool GamesServiceStore::Unlock(std::string_view achievementId, std::int64_t when) {
  if (!usable_) return false;
  if (held_.empty() && writable_) {
    BindText(unlock_, 1, achievementId);
    sqlite3_bind_int64(unlock_, 2, when);
    if (Step(unlock_)) return true;
    Log::Error("games service: cannot write its database: ", sqlite3_errmsg(db_), "; kept in memory");
  }
  // emplace ignores an id already held, which keeps the first time here as the SQL does on disk.
  held_.unlocks.emplace(std::string(achievementId), when);
  return Retry();
}

std::map<std::string, std::int64_t> GamesServiceStore::UnlockTimes() const {
  std::map<std::string, std::int64_t> times;
  // Null when the file could not be opened or lacks the table; then only the held unlocks are
  // listed.
  if (unlockTimes_) {
    ResetOnExit reset{unlockTimes_};
    while (sqlite3_step(unlockTimes_) == SQLITE_ROW) {
      const unsigned char* id = sqlite3_column_text(unlockTimes_, 0);
      if (!id || sqlite3_column_type(unlockTimes_, 1) != SQLITE_INTEGER) {
        Log::Warning("games service: a damaged unlock time is read as locked");
        continue;
      }
      times[reinterpret_cast<const char*>(id)] = sqlite3_column_int64(unlockTimes_, 1);
    }
  }
  for (const auto& [id, when] : held_.unlocks) times.emplace(id, when);  // an earlier stored unlock stays
  return times;
}

bool GamesServiceStore::SubmitScore(std::string_view leaderboardId, std::int64_t score) {
  if (!usable_) return false;
  if (held_.empty() && writable_) {
    BindText(submit_, 1, leaderboardId);
    sqlite3_bind_int64(submit_, 2, score);
    if (Step(submit_)) return true;
    Log::Error("games service: cannot write its database: ", sqlite3_errmsg(db_), "; kept in memory");
  }
  auto [it, added] = held_.bests.emplace(std::string(leaderboardId), score);
  // Holding 70, a new 50 leaves 70 and a new 90 replaces it, the same rule as the UPDATE.
  if (!added) it->second = std::max(it->second, score);
  return Retry();
}

std::optional<std::int64_t> GamesServiceStore::BestScore(std::string_view leaderboardId) const {
  // No row and a NULL best both leave this empty. The held score then joins by the higher value:
  // 40 stored and 60 held give 60.
  std::optional<std::int64_t> best;
  if (best_) {
    ResetOnExit reset{best_};
    BindText(best_, 1, leaderboardId);
    if (sqlite3_step(best_) == SQLITE_ROW) {
      const int type = sqlite3_column_type(best_, 0);
      if (type == SQLITE_INTEGER) best = sqlite3_column_int64(best_, 0);
      else if (type != SQLITE_NULL)
        Log::Warning("games service: the damaged best score of ", leaderboardId, " is read as none");
    }
  }
  if (auto it = held_.bests.find(leaderboardId); it != held_.bests.end())
    best = best ? std::max(*best, it->second) : it->second;
  return best;
}

}  // namespace engine
