/*
 * Keeps settings in one SQLite table and falls back to memory when the file refuses a write. Sets
 * go through Store, which either commits a row at once or puts the value in held_; Fetch looks in
 * held_ before the database, so a session reads back what it set. Retry reopens the file if needed
 * and WriteHeld moves everything held to disk in one transaction. writable_ says whether the
 * current connection may write, while neverWrite_ rules out saving for the rest of the session.
 */
#include "engine/platform/settings_store.h"

#include <sqlite3.h>

#include <bit>
#include <limits>
#include <optional>

#include "engine/core/log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// How long SQLite waits for another connection's lock before a statement fails as busy.
constexpr int kBusyTimeoutMs = 2000;

// The value column has no declared type, so SQLite stores numbers and text as given; kind tells
// how to read them.
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS settings ("
    "key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID";
constexpr const char* kSelect = "SELECT kind, value FROM settings WHERE key = ?1";
constexpr const char* kUpsert = "INSERT OR REPLACE INTO settings (key, kind, value) VALUES (?1, ?2, ?3)";

// sqlite binds a null pointer as NULL, and an empty view may have one.
const char* Chars(std::string_view s) { return s.data() ? s.data() : ""; }

}  // namespace

SettingsStore::SettingsStore(const fs::path& file) : file_(file) {
  std::string why;
  Opened opened = Open(why);
  if (opened == Opened::Damaged) {
    // The connection is closed before the file is renamed, so nothing stays open on the moved
    // copy.
    Close();
    std::string moveWhy;
    if (std::optional<fs::path> aside = SqliteFile::MoveAside(file_, moveWhy)) {
      Log::Warning("settings store ", file_.string(), " is damaged (", why, "); moved it to ", aside->string(),
                   " and started a fresh store");
      opened = Open(why);
    } else {
      // A damaged file still in place must not be written over, so saving stops for this session.
      neverWrite_ = true;
      Log::Error("settings store ", file_.string(), " is damaged (", why, ") and cannot be moved aside (", moveWhy,
                 "); this session's settings are kept in memory and not saved");
      return;
    }
  }
  if (opened == Opened::Writable) return;
  if (opened == Opened::ReadOnly)
    Log::Warning("settings store ", file_.string(), " cannot be written (", why,
                 "); it is read as stored and changes are kept in memory until it can be written");
  else if (neverWrite_)
    Log::Error("settings store ", file_.string(), " cannot be read (", why,
               "); it is left as it is and this session's settings are kept in memory, not saved");
  else
    Log::Error("settings store ", file_.string(), " cannot be opened (", why,
               "); settings are kept in memory until it can be written");
}

SettingsStore::~SettingsStore() {
  // With neverWrite_ set the constructor has already logged that nothing is saved, or a later Open
  // found the file unreadable; no last try is made.
  if (!held_.empty() && !neverWrite_ && !Retry())
    Log::Error("settings store: ", held_.size(), " settings could not be written to ", file_.string(),
               " and are lost");
  Close();
}

SettingsStore::Opened SettingsStore::Open(std::string& why) {
  Close();
  SqliteFile::Opened file = SqliteFile::Open(file_, kBusyTimeoutMs);
  db_ = file.db;
  why = file.why;
  // Only the constructor moves a damaged file aside; when Retry meets one, the values just stay
  // held.
  if (file.access == SqliteFile::Access::Damaged) return Opened::Damaged;
  // Nothing clears this flag again. A missing file that could not be created does not set it, so a
  // later Retry may still create the store.
  if (file.access == SqliteFile::Access::Unreadable) neverWrite_ = true;
  return Prepare(file.access, why);
}

SettingsStore::Opened SettingsStore::Prepare(SqliteFile::Access access, std::string& why) {
  if (!db_) return Opened::Failed;
  // SQLite may open a write-protected file read-only although writing was asked for, so the handle
  // itself is asked.
  writable_ = access == SqliteFile::Access::Writable && sqlite3_db_readonly(db_, "main") == 0;
  if (access == SqliteFile::Access::Writable && !writable_) why = "the file is read-only";
  auto failed = [&](Opened result) {
    // The message belongs to the connection and must be copied before Close.
    why = sqlite3_errmsg(db_);
    Close();
    return result;
  };
  sqlite3_stmt* look = nullptr;
  bool hasTable = false;
  if (sqlite3_prepare_v2(db_, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'settings'", -1, &look,
                         nullptr) == SQLITE_OK)
    hasTable = sqlite3_step(look) == SQLITE_ROW;
  sqlite3_finalize(look);
  // Nothing is written to a store that already has its table: a file that
  // can only be read stays readable.
  if (!hasTable) {
    // select_ stays null here, and Fetch then reads keys that are not held as absent.
    if (!writable_) return Opened::ReadOnly;  // an empty store
    // Failed, not Damaged: a full disk must not get the file moved aside.
    if (sqlite3_exec(db_, kCreateTable, nullptr, nullptr, nullptr) != SQLITE_OK) return failed(Opened::Failed);
  }
  // A table of another shape is another program's file.
  if (sqlite3_prepare_v3(db_, kSelect, -1, SQLITE_PREPARE_PERSISTENT, &select_, nullptr) != SQLITE_OK ||
      sqlite3_prepare_v3(db_, kUpsert, -1, SQLITE_PREPARE_PERSISTENT, &upsert_, nullptr) != SQLITE_OK)
    return failed(Opened::Damaged);
  // Both statements are ready by now, so a read-only store can still answer Fetch.
  if (!writable_) return Opened::ReadOnly;
  // NORMAL with WAL: a commit is in the journal when the set returns, so it
  // survives the game being killed; a power cut may drop the last few sets
  // but never leaves the store half-written. FULL (a flush to the disk per
  // set) costs ten times more, 0.2 to 0.5 ms here.
  for (const char* sql : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=NORMAL"}) {
    if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK) {
      why = sqlite3_errmsg(db_);
      // The connection stays open for reading; sets are held and Retry opens the file again.
      writable_ = false;
      return Opened::ReadOnly;
    }
  }
  return Opened::Writable;
}

void SettingsStore::Close() {
  // Statements go before their connection. All these calls accept null, so closing twice is
  // harmless. held_ is left alone, which lets Retry reopen without losing values.
  sqlite3_finalize(select_);
  sqlite3_finalize(upsert_);
  select_ = upsert_ = nullptr;
  sqlite3_close_v2(db_);
  db_ = nullptr;
  writable_ = false;
}

SettingsStore::Value SettingsStore::Fetch(std::string_view key) const {
  // A held value is newer than the row on disk and must hide it.
  if (auto it = held_.find(key); it != held_.end()) return it->second;
  Value value;
  if (!select_) return value;
  // SQLITE_STATIC means SQLite does not copy the key; it has to live until the step below is done.
  sqlite3_bind_text64(select_, 1, Chars(key), key.size(), SQLITE_STATIC, SQLITE_UTF8);
  int rc = sqlite3_step(select_);
  if (rc == SQLITE_ROW) {
    bool sound = false;
    int valueType = sqlite3_column_type(select_, 1);
    // A kind that is not an integer becomes 0, which matches no branch below and so counts as
    // damaged.
    std::int64_t kind = sqlite3_column_type(select_, 0) == SQLITE_INTEGER ? sqlite3_column_int64(select_, 0) : 0;
    if (kind == static_cast<int>(Kind::Int) && valueType == SQLITE_INTEGER) {
      value.number = sqlite3_column_int64(select_, 1);
      // A stored 2147483648 is one past the largest int and is refused rather than wrapped.
      sound = value.number >= std::numeric_limits<int>::min() && value.number <= std::numeric_limits<int>::max();
    } else if (kind == static_cast<int>(Kind::Float) && valueType == SQLITE_INTEGER) {
      value.number = sqlite3_column_int64(select_, 1);
      // Floats are stored as their bits read as an unsigned number: 1.0f is 1065353216. Anything
      // outside 0 to 4294967295 cannot be one.
      sound = value.number >= 0 && value.number <= std::numeric_limits<std::uint32_t>::max();
    } else if (kind == static_cast<int>(Kind::Text) && valueType == SQLITE_TEXT) {
      const char* text = reinterpret_cast<const char*>(sqlite3_column_text(select_, 1));
      // The byte count, not a terminating zero, sets the length, so text with zero bytes inside
      // comes back whole.
      value.text.assign(text, static_cast<std::size_t>(sqlite3_column_bytes(select_, 1)));
      sound = true;
    }
    if (sound) {
      value.kind = static_cast<Kind>(kind);
    } else {
      value = {};
      Log::Warning("settings store: the stored value of \"", key, "\" is damaged; it reads as absent");
    }
  } else if (rc != SQLITE_DONE) {
    Log::Error("settings store: cannot read \"", key, "\": ", sqlite3_errmsg(db_));
  }
  // Resetting ends the read and invalidates the column text, which is why the text was copied and
  // any error message logged first.
  sqlite3_reset(select_);
  return value;
}

bool SettingsStore::Write(std::string_view key, const Value& value) {
  if (!upsert_) return false;
  sqlite3_bind_text64(upsert_, 1, Chars(key), key.size(), SQLITE_STATIC, SQLITE_UTF8);
  // These numbers are in stored files, so the values of Kind must not be changed.
  sqlite3_bind_int(upsert_, 2, static_cast<int>(value.kind));
  if (value.kind == Kind::Text)
    sqlite3_bind_text64(upsert_, 3, Chars(value.text), value.text.size(), SQLITE_STATIC, SQLITE_UTF8);
  else
    sqlite3_bind_int64(upsert_, 3, value.number);
  int rc = sqlite3_step(upsert_);
  sqlite3_reset(upsert_);
  if (rc == SQLITE_DONE) return true;
  // A full disk or a lock may pass, so the connection is kept. After other errors writable_ goes
  // false, and the next set reopens the file through Retry.
  if (SqliteFile::NeedsReopen(sqlite3_extended_errcode(db_))) writable_ = false;
  return false;
}

bool SettingsStore::WriteHeld() {
  // Needs an open, writable connection, which Retry ensures. IMMEDIATE takes the write lock now,
  // so a busy store fails before any row is written.
  if (sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) return false;
  for (const auto& [key, value] : held_) {
    if (!Write(key, value)) {
      // All or nothing: if the second of three values fails, the first is undone and all three
      // stay held.
      sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
      return false;
    }
  }
  if (sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
    // The error code is read before ROLLBACK, which would replace it. A failed COMMIT can leave
    // the transaction open, hence the rollback.
    if (SqliteFile::NeedsReopen(sqlite3_extended_errcode(db_))) writable_ = false;
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    return false;
  }
  Log::Info("settings store: the ", held_.size(), " settings kept in memory are now written to ", file_.string());
  held_.clear();
  return true;
}

bool SettingsStore::Retry() {
  if (held_.empty()) return true;
  if (neverWrite_) return false;
  if (!writable_) {
    // A new connection sees the file as it is now (the one open may hold a
    // read-only view of it); without writing, the file is read as before.
    std::string why;
    Close();
    // Even when this fails, a connection opened read-only goes on serving Fetch.
    if (Open(why) != Opened::Writable) return false;
  }
  return WriteHeld();
}

SaveState SettingsStore::saveState() const {
  // Tested first, so the answer is NotSaved even before anything has been set.
  if (neverWrite_) return SaveState::NotSaved;
  return held_.empty() ? SaveState::Saved : SaveState::Held;
}

bool SettingsStore::Store(std::string_view key, Value value) {
  // While anything is held, new values join it. If "volume" were held as 3 and a set of 5 went
  // straight to disk, Fetch would still give 3 and the next WriteHeld would put 3 back.
  if (!held_.empty() || !writable_) {
    held_.insert_or_assign(std::string(key), std::move(value));
    return Retry();
  }
  if (Write(key, value)) return true;
  Log::Error("settings store: cannot store \"", key, "\": ", sqlite3_errmsg(db_),
             "; it is kept in memory until the store can be written");
  // From now on sets take the branch above until a Retry empties held_.
  held_.insert_or_assign(std::string(key), std::move(value));
  return false;
}

bool SettingsStore::HasKey(std::string_view key) const { return Fetch(key).kind != Kind::Absent; }

int SettingsStore::GetInt(std::string_view key) const {
  Value v = Fetch(key);
  return v.kind == Kind::Int ? static_cast<int>(v.number) : 0;
}

float SettingsStore::GetFloat(std::string_view key) const {
  Value v = Fetch(key);
  // The raw bits are turned back into a float, not converted as a number.
  return v.kind == Kind::Float ? std::bit_cast<float>(static_cast<std::uint32_t>(v.number)) : 0.0f;
}

std::string SettingsStore::GetString(std::string_view key) const {
  Value v = Fetch(key);
  return v.kind == Kind::Text ? std::move(v.text) : std::string();
}

bool SettingsStore::SetInt(std::string_view key, int value) { return Store(key, {Kind::Int, value, {}}); }

bool SettingsStore::SetFloat(std::string_view key, float value) {
  // The bits widen as unsigned, so -0.0f becomes 2147483648 and passes the range test in Fetch.
  return Store(key, {Kind::Float, std::bit_cast<std::uint32_t>(value), {}});
}

bool SettingsStore::SetString(std::string_view key, std::string_view value) {
  // The text is copied because it may stay in held_ long after the caller's view is gone.
  return Store(key, {Kind::Text, 0, std::string(value)});
}

}  // namespace engine
