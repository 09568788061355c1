#include "engine/platform/settings_store.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <bit>
#include <cerrno>
#include <cstdio>
#include <limits>
#include <optional>

#include "engine/core/log.h"
#include "engine/platform/errno_text.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr int kBusyTimeoutMs = 2000;

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS settings ("
    "key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID";
constexpr const char* kSelect = "SELECT kind, value FROM settings WHERE key = ?1";
constexpr const char* kUpsert = "INSERT OR REPLACE INTO settings (key, kind, value) VALUES (?1, ?2, ?3)";

// Failures that mean the file itself is bad, as opposed to a busy, full or
// read-only disk, where the file must be left alone.
bool IsDamage(int rc) {
  switch (rc & 0xff) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_FORMAT:
    case SQLITE_ERROR:  // the file holds another schema
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
      return true;
    default:
      return false;
  }
}

// sqlite binds a null pointer as NULL, and an empty view may have one.
const char* Chars(std::string_view s) { return s.data() ? s.data() : ""; }

fs::path WithSuffix(const fs::path& file, const std::string& suffix) {
  fs::path p = file;
  p += suffix;
  return p;
}

// Renames unless the target exists (errno EEXIST then).
bool RenameNoReplace(const fs::path& from, const fs::path& to) {
  if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  if (errno != EINVAL && errno != ENOSYS) return false;
  // This file system cannot refuse to replace: look first.
  struct stat st;
  if (lstat(to.c_str(), &st) == 0) {
    errno = EEXIST;
    return false;
  }
  return std::rename(from.c_str(), to.c_str()) == 0;
}

// Moves a damaged store to the first free "<file>.damaged[.N]" name.
std::optional<fs::path> MoveAside(const fs::path& file, std::string& why) {
  for (int n = 0; n < 1000; ++n) {
    fs::path to = WithSuffix(file, n == 0 ? ".damaged" : ".damaged." + std::to_string(n));
    if (RenameNoReplace(file, to)) {
      // Journals belong to the damaged copy and must not be replayed into the
      // fresh store; the shared-memory index is rebuilt from them.
      for (const char* journal : {"-wal", "-journal"}) {
        fs::path from = WithSuffix(file, journal);
        if (!RenameNoReplace(from, WithSuffix(to, journal)) && errno != ENOENT) unlink(from.c_str());
      }
      unlink(WithSuffix(file, "-shm").c_str());
      return to;
    }
    if (errno != EEXIST) {
      why = ErrnoText();
      return std::nullopt;
    }
  }
  why = "too many damaged copies";
  return std::nullopt;
}

}  // namespace

SettingsStore::SettingsStore(const fs::path& file) {
  std::string why;
  OpenResult result = Open(file, why);
  if (result == OpenResult::Ok) return;
  if (result == OpenResult::Damaged) {
    std::string moveWhy;
    if (std::optional<fs::path> aside = MoveAside(file, moveWhy)) {
      Log::Warning("settings store ", file.string(), " is damaged (", why, "); moved it to ", aside->string(),
                   " and started a fresh store");
      if (Open(file, why) == OpenResult::Ok) return;
    } else {
      why += "; cannot move it aside: " + moveWhy;
    }
  }
  Log::Error("settings store ", file.string(), " cannot be opened (", why,
             "); settings are kept in memory for this session");
  Open(":memory:", why);
}

SettingsStore::~SettingsStore() { Close(); }

SettingsStore::OpenResult SettingsStore::Open(const fs::path& file, std::string& why) {
  Close();
  auto fail = [&](int rc) {
    why = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
    Close();
    return IsDamage(rc) ? OpenResult::Damaged : OpenResult::Failed;
  };
  int rc = sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_EXRESCODE,
                           nullptr);
  if (rc != SQLITE_OK) return fail(rc);
  sqlite3_busy_timeout(db_, kBusyTimeoutMs);

  // Judge the file before anything is written to it, so that a damaged one is
  // moved aside as it was found.
  sqlite3_stmt* check = nullptr;
  rc = sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &check, nullptr);
  if (rc != SQLITE_OK) return fail(rc);
  rc = sqlite3_step(check);
  std::string verdict;
  if (rc == SQLITE_ROW && sqlite3_column_type(check, 0) == SQLITE_TEXT)
    verdict = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
  sqlite3_finalize(check);
  if (rc != SQLITE_ROW) return fail(rc);
  if (verdict != "ok") {
    why = "integrity check: " + verdict;
    Close();
    return OpenResult::Damaged;
  }

  rc = sqlite3_exec(db_, kCreateTable, nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) return fail(rc);
  for (auto [sql, stmt] : {std::pair{kSelect, &select_}, std::pair{kUpsert, &upsert_}}) {
    rc = sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, stmt, nullptr);
    if (rc != SQLITE_OK) return fail(rc);
  }
  // NORMAL with WAL: a commit is in the journal when the set returns, so it
  // survives the game being killed; a power cut may drop the last few sets
  // but never leaves the store half-written. FULL (a flush to the disk per
  // set) costs ten times more, 0.2 to 0.5 ms here.
  for (const char* sql : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=NORMAL"}) {
    rc = sqlite3_exec(db_, sql, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return fail(rc);
  }
  return OpenResult::Ok;
}

void SettingsStore::Close() {
  sqlite3_finalize(select_);
  sqlite3_finalize(upsert_);
  select_ = upsert_ = nullptr;
  sqlite3_close_v2(db_);
  db_ = nullptr;
}

SettingsStore::Value SettingsStore::Fetch(std::string_view key) const {
  Value value;
  if (!select_) return value;
  sqlite3_bind_text64(select_, 1, Chars(key), key.size(), SQLITE_STATIC, SQLITE_UTF8);
  int rc = sqlite3_step(select_);
  if (rc == SQLITE_ROW) {
    bool sound = false;
    int valueType = sqlite3_column_type(select_, 1);
    std::int64_t kind = sqlite3_column_type(select_, 0) == SQLITE_INTEGER ? sqlite3_column_int64(select_, 0) : 0;
    if (kind == static_cast<int>(Kind::Int) && valueType == SQLITE_INTEGER) {
      value.number = sqlite3_column_int64(select_, 1);
      sound = value.number >= std::numeric_limits<int>::min() && value.number <= std::numeric_limits<int>::max();
    } else if (kind == static_cast<int>(Kind::Float) && valueType == SQLITE_INTEGER) {
      value.number = sqlite3_column_int64(select_, 1);
      sound = value.number >= 0 && value.number <= std::numeric_limits<std::uint32_t>::max();
    } else if (kind == static_cast<int>(Kind::Text) && valueType == SQLITE_TEXT) {
      const char* text = reinterpret_cast<const char*>(sqlite3_column_text(select_, 1));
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
  sqlite3_reset(select_);
  return value;
}

bool SettingsStore::Store(std::string_view key, Kind kind, std::int64_t number, std::string_view text) {
  if (!upsert_) {
    Log::Error("settings store: cannot store \"", key, "\": no store is open");
    return false;
  }
  sqlite3_bind_text64(upsert_, 1, Chars(key), key.size(), SQLITE_STATIC, SQLITE_UTF8);
  sqlite3_bind_int(upsert_, 2, static_cast<int>(kind));
  if (kind == Kind::Text)
    sqlite3_bind_text64(upsert_, 3, Chars(text), text.size(), SQLITE_STATIC, SQLITE_UTF8);
  else
    sqlite3_bind_int64(upsert_, 3, number);
  int rc = sqlite3_step(upsert_);
  if (rc != SQLITE_DONE) Log::Error("settings store: cannot store \"", key, "\": ", sqlite3_errmsg(db_));
  sqlite3_reset(upsert_);
  return rc == SQLITE_DONE;
}

bool SettingsStore::HasKey(std::string_view key) const { return Fetch(key).kind != Kind::Absent; }

int SettingsStore::GetInt(std::string_view key) const {
  Value v = Fetch(key);
  return v.kind == Kind::Int ? static_cast<int>(v.number) : 0;
}

float SettingsStore::GetFloat(std::string_view key) const {
  Value v = Fetch(key);
  return v.kind == Kind::Float ? std::bit_cast<float>(static_cast<std::uint32_t>(v.number)) : 0.0f;
}

std::string SettingsStore::GetString(std::string_view key) const {
  Value v = Fetch(key);
  return v.kind == Kind::Text ? std::move(v.text) : std::string();
}

bool SettingsStore::SetInt(std::string_view key, int value) { return Store(key, Kind::Int, value, {}); }

bool SettingsStore::SetFloat(std::string_view key, float value) {
  return Store(key, Kind::Float, std::bit_cast<std::uint32_t>(value), {});
}

bool SettingsStore::SetString(std::string_view key, std::string_view value) {
  return Store(key, Kind::Text, 0, value);
}

}  // namespace engine
