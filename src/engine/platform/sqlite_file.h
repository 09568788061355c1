// Opening the SQLite file of a store so that a file the game merely cannot
// write is still read, and only a file that is really damaged is moved aside.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

struct sqlite3;

namespace engine {

// Whether what a store was told to keep is on disk.
enum class SaveState {
  Saved,     // everything is written
  Held,      // some changes are kept in memory until the file takes them
  NotSaved,  // the stored file cannot be read, so nothing is written over it
};

class SqliteFile {
 public:
  // How often a store holding changes tries to write them again.
  static constexpr double kRetrySeconds = 5;

  enum class Access {
    Writable,    // opened for reading and writing (created when missing)
    ReadOnly,    // exists and is read, but cannot be written now
    Missing,     // does not exist and cannot be made now
    Unreadable,  // exists and cannot be read (or is not a regular file)
    Damaged,     // SQLite finds it corrupt or not a database
  };
  struct Opened {
    sqlite3* db = nullptr;  // the caller closes it; null for Missing, Unreadable, Damaged
    Access access = Access::Missing;
    std::string why;        // what went wrong, for the log
  };

  // Opens for writing, else for reading (normally, then as an unchanging
  // file, which needs neither a journal nor its index), and judges the file
  // with a quick check before anything is written to it. A file, journal or
  // index that is not a regular file is never opened (a pipe would block).
  static Opened Open(const std::filesystem::path& file, int busyTimeoutMs);

  // Corrupt or not a database: the only failures that mean the file is bad.
  static bool IsDamage(int rc);
  // A write refused for as long as the connection lasts (a file opened
  // read-only, an I/O error), as opposed to a full disk or a busy lock.
  static bool NeedsReopen(int rc);

  // Moves a damaged file to the first free "<file>.damaged[.N]" (an earlier
  // copy is never replaced), with its journals.
  static std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file, std::string& why);
};

}  // namespace engine
