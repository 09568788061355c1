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
#include <string>
#include <string_view>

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
// A store file that is damaged or unreadable is moved aside as
// "<file>.damaged" (then ".damaged.1", ".damaged.2", ...; an earlier one is
// never overwritten) and a fresh store is started. If no store can be opened
// at all (for example a busy or read-only disk) the settings are kept in memory
// for this session; both are logged. A stored row that is damaged reads as
// absent (HasKey false too) with a log line.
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

  // False, with a log line, when the value could not be stored.
  bool SetInt(std::string_view key, int value);
  bool SetFloat(std::string_view key, float value);
  bool SetString(std::string_view key, std::string_view value);

 private:
  enum class Kind { Absent = 0, Int = 1, Float = 2, Text = 3 };
  enum class OpenResult { Ok, Damaged, Failed };
  struct Value {
    Kind kind = Kind::Absent;
    std::int64_t number = 0;
    std::string text;
  };

  OpenResult Open(const std::filesystem::path& file, std::string& why);
  void Close();
  Value Fetch(std::string_view key) const;
  bool Store(std::string_view key, Kind kind, std::int64_t number, std::string_view text);

  sqlite3* db_ = nullptr;
  sqlite3_stmt* select_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
};

}  // namespace engine
