// The app data folder (files and settings kept across launches) and the state
// folder (the log and usage events), and the safe way to write files there.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>

namespace engine {

class AppData {
 public:
  // Data in $XDG_DATA_HOME/petanque (else ~/.local/share/petanque) unless
  // dataFolder is given; state in $XDG_STATE_HOME/petanque (else
  // ~/.local/state/petanque) unless stateFolder is given. Nothing, with a log
  // line, when a folder needs the home folder and there is none (no absolute
  // HOME, no passwd entry).
  static std::optional<AppData> FromEnvironment(const std::filesystem::path& dataFolder = {},
                                                const std::filesystem::path& stateFolder = {});

  AppData(std::filesystem::path dataFolder, std::filesystem::path stateFolder);

  // What the game can make again: $XDG_CACHE_HOME/petanque (else
  // ~/.cache/petanque), not created here; nothing without a home folder.
  static std::optional<std::filesystem::path> CacheFolder();

  // The folders, created when missing (a failure is logged).
  std::filesystem::path DataFolder() const;
  std::filesystem::path StateFolder() const;

  // A caller's file name ("/photo.png": one file name, the slash optional) as
  // a path in the data folder. Anything that could leave the folder (".." or
  // further slashes) is refused with a log line.
  std::optional<std::filesystem::path> Resolve(std::string_view name) const;

  // Writes a temporary file beside path, flushes it to disk and renames it
  // over path, so a reader sees the old file or the whole new one. False, with
  // a log line, on failure (path is then unchanged).
  static bool WriteFileAtomic(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

  // Removes the temporary files that a write killed midway left in folder
  // (older than a minute, so another running game's write is left alone).
  static void RemoveLeftovers(const std::filesystem::path& folder);

 private:
  std::filesystem::path data_;
  std::filesystem::path state_;
};

}  // namespace engine
