#include "engine/platform/sqlite_file.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "engine/core/log.h"
#include "engine/platform/errno_text.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

enum class Kind { Missing, Regular, Empty, Special, Unknown };

Kind KindOf(const fs::path& path, std::string& why) {
  struct stat st;
  if (stat(path.c_str(), &st) != 0) {
    if (errno == ENOENT || errno == ENOTDIR) return Kind::Missing;
    why = ErrnoText();
    return Kind::Unknown;
  }
  if (!S_ISREG(st.st_mode)) {
    why = path.filename().string() + " is not a regular file";
    return Kind::Special;
  }
  return st.st_size == 0 ? Kind::Empty : Kind::Regular;
}

fs::path WithSuffix(const fs::path& file, const std::string& suffix) {
  fs::path p = file;
  p += suffix;
  return p;
}

// A file name as a URI path: everything but the plainest characters escaped.
std::string UriOf(const fs::path& file) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string uri = "file:";
  for (unsigned char c : fs::absolute(file).string()) {
    bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '/' ||
                 c == '-' || c == '.' || c == '_' || c == '~';
    if (plain) {
      uri += static_cast<char>(c);
    } else {
      uri += '%';
      uri += kHex[c >> 4];
      uri += kHex[c & 15];
    }
  }
  return uri + "?immutable=1";
}

// The result of the quick check: SQLITE_OK, SQLITE_CORRUPT for a verdict
// other than "ok", or the error that stopped it.
int QuickCheck(sqlite3* db, std::string& why) {
  sqlite3_stmt* check = nullptr;
  int rc = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &check, nullptr);
  if (rc == SQLITE_OK) {
    rc = sqlite3_step(check);
    if (rc == SQLITE_ROW) {
      const unsigned char* text = sqlite3_column_text(check, 0);
      std::string verdict = text ? reinterpret_cast<const char*>(text) : "";
      rc = verdict == "ok" ? SQLITE_OK : SQLITE_CORRUPT;
      if (rc != SQLITE_OK) why = "integrity check: " + verdict;
    }
  }
  if (rc != SQLITE_OK && why.empty()) why = sqlite3_errmsg(db);
  sqlite3_finalize(check);
  return rc;
}

// Opens and checks; the handle on success, else null with rc and why set.
sqlite3* TryOpen(const std::string& name, int flags, int busyTimeoutMs, int& rc, std::string& why) {
  sqlite3* db = nullptr;
  why.clear();
  rc = sqlite3_open_v2(name.c_str(), &db, flags | SQLITE_OPEN_EXRESCODE, nullptr);
  if (rc == SQLITE_OK) {
    sqlite3_busy_timeout(db, busyTimeoutMs);
    rc = QuickCheck(db, why);
  } else {
    why = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
  }
  if (rc == SQLITE_OK) return db;
  sqlite3_close_v2(db);
  return nullptr;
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

}  // namespace

bool SqliteFile::IsDamage(int rc) {
  rc &= 0xff;
  return rc == SQLITE_CORRUPT || rc == SQLITE_NOTADB;
}

bool SqliteFile::NeedsReopen(int rc) {
  rc &= 0xff;
  return rc != SQLITE_FULL && rc != SQLITE_BUSY && rc != SQLITE_LOCKED;
}

SqliteFile::Opened SqliteFile::Open(const fs::path& file, int busyTimeoutMs) {
  Opened out;
  std::string journalWhy;
  Kind kind = KindOf(file, out.why);
  bool journalsSound = true;
  for (const char* journal : {"-wal", "-shm", "-journal"}) {
    Kind k = KindOf(WithSuffix(file, journal), journalWhy);
    if (k == Kind::Special || k == Kind::Unknown) journalsSound = false;
  }
  if (kind == Kind::Special || kind == Kind::Unknown) {
    out.access = Access::Unreadable;
    return out;
  }
  if (kind == Kind::Empty) Log::Warning(file.string(), " is empty; a fresh store is started in it");

  auto settle = [&](int rc, Access access) {
    if (out.db) {
      out.access = access;
    } else if (IsDamage(rc)) {
      out.access = Access::Damaged;
    }
    return out.db != nullptr || out.access == Access::Damaged;
  };
  int rc = SQLITE_OK;
  if (journalsSound) {
    out.db = TryOpen(file.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, busyTimeoutMs, rc, out.why);
    if (settle(rc, Access::Writable)) return out;
  } else {
    out.why = journalWhy;
  }
  if (kind == Kind::Missing) {
    out.access = Access::Missing;
    return out;
  }
  const std::string firstWhy = out.why;
  if (journalsSound) {
    out.db = TryOpen(file.string(), SQLITE_OPEN_READONLY, busyTimeoutMs, rc, out.why);
    if (settle(rc, Access::ReadOnly)) return out;
  }
  // Read as it stands on disk, without its journal: a read-only folder or a
  // full disk cannot hold the journal's index.
  out.db = TryOpen(UriOf(file), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, busyTimeoutMs, rc, out.why);
  if (settle(rc, Access::ReadOnly)) {
    if (out.db) out.why = firstWhy;
    return out;
  }
  out.access = Access::Unreadable;
  return out;
}

std::optional<fs::path> SqliteFile::MoveAside(const fs::path& file, std::string& why) {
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

}  // namespace engine
