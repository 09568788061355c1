// engine/platform: what the game needs from the device and its storage.
//   SettingsStore     integer, float and text settings by key, kept across launches
//   AppData           the app data and state folders, safe file names, atomic file writes
//   PngFile           PNG pictures to and from files and memory
//   PlatformIdentity  which platform the game runs on
//   SystemLanguage    the device's preferred language
//   Reachability      how the device reaches the internet
// Identity, language and reachability can be set by tests. Nothing here throws;
// damaged files and failed writes are logged and read as absent.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/platform/sqlite_file.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// Settings by case-sensitive key ("Grav" and "grav" are two keys), kept in an
// SQLite database (WAL journal). Every set is committed before it returns, so
// it survives a crash of the game (a power cut may lose the last few sets),
// and the store is never left half-written.
//
// A key holds one value of one kind. Setting it with another kind replaces the
// value; reading it as another kind gives that kind's absent value (0, 0.0f,
// "") while HasKey stays true. Absent keys read 0, 0.0f and "". Floats are kept
// as their raw 32 bits, so every value (NaN payloads, -0.0) comes back exact.
//
// Only a store file that SQLite finds corrupt or not a database is moved
// aside, as "<file>.damaged" (then ".damaged.1", ".damaged.2", ...; an earlier
// one is never overwritten), and a fresh store is started. A store that cannot
// be written (a full disk, a read-only folder or file) is left where it is and
// read as it stands; sets it refuses are kept in memory, read back by this
// session, and written at the next set, at each Retry and when the store
// closes. A store that exists but cannot be read at all (not a regular file,
// not readable) is never written over: this session runs from what it sets.
// All of it is logged. A stored row that is damaged reads as absent (HasKey
// false too) with a log line.
class SettingsStore {
 public:
  static constexpr const char* kFileName = "settings.db";

  explicit SettingsStore(const std::filesystem::path& file);
  ~SettingsStore();
  SettingsStore(const SettingsStore&) = delete;
  SettingsStore& operator=(const SettingsStore&) = delete;

  bool HasKey(std::string_view key) const;
  int GetInt(std::string_view key) const;
  float GetFloat(std::string_view key) const;
  std::string GetString(std::string_view key) const;

  // False, with a log line, when the value could not be stored on disk (it is
  // then held in memory, as above).
  bool SetInt(std::string_view key, int value);
  bool SetFloat(std::string_view key, float value);
  bool SetString(std::string_view key, std::string_view value);

  // Writes what is held; true when nothing is held any more.
  bool Retry();
  SaveState saveState() const;

 private:
  enum class Kind { Absent = 0, Int = 1, Float = 2, Text = 3 };
  struct Value {
    Kind kind = Kind::Absent;
    std::int64_t number = 0;
    std::string text;
  };

  // Whether the file could be opened and prepared, and for writing.
  enum class Opened { Writable, ReadOnly, Failed, Damaged };
  Opened Open(std::string& why);
  Opened Prepare(SqliteFile::Access access, std::string& why);
  void Close();
  Value Fetch(std::string_view key) const;
  bool Store(std::string_view key, Value value);
  bool Write(std::string_view key, const Value& value);
  bool WriteHeld();

  std::filesystem::path file_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* select_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  bool writable_ = false;
  bool neverWrite_ = false;  // the file exists but cannot be read
  std::map<std::string, Value, std::less<>> held_;
};

}  // namespace engine
