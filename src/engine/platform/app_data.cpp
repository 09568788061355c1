/*
 * Finds the per-user data, state and cache folders from the XDG variables, HOME or the passwd
 * entry, and replaces files whole by way of temporary ones. FromEnvironment settles the data and
 * state paths once, but nothing is created on disk until DataFolder, StateFolder or Resolve needs
 * a folder. WriteFileAtomic and RemoveLeftovers both depend on the form of the temporary names, so
 * a change to it must be made in both.
 */
#include "engine/platform/app_data.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/platform/errno_text.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr const char* kAppFolder = "petanque";

constexpr const char* kTempMark = ".tmp-";

// HOME wins when it is an absolute path; an unset, empty or relative one falls through to the
// user's passwd entry, which must be absolute too.
std::optional<fs::path> Home() {
  const char* home = std::getenv("HOME");
  if (home && home[0] == '/') return fs::path(home);
  // sysconf gives -1 when the system states no limit, and the buffer then takes 16384 bytes. It
  // must outlive the use of found, whose strings point into it.
  long size = sysconf(_SC_GETPW_R_SIZE_MAX);
  std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
  passwd entry{};
  passwd* found = nullptr;
  // A user without an entry is no error to getpwuid_r: it returns 0 and leaves found null, hence
  // both tests.
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir &&
      found->pw_dir[0] == '/')
    return fs::path(found->pw_dir);
  return std::nullopt;
}

// An XDG base folder counts only when it is an absolute path.
std::optional<fs::path> BaseFolder(const char* variable, const char* underHome) {
  const char* value = std::getenv(variable);
  if (value && value[0] == '/') return fs::path(value) / kAppFolder;
  std::optional<fs::path> home = Home();
  if (!home) return std::nullopt;
  return *home / underHome / kAppFolder;
}

// The path comes back even when it could not be created, so a caller learns of the failure from
// its own later file operation.
fs::path Ensure(const fs::path& folder) {
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) Log::Error("cannot create the folder ", folder.string(), ": ", ec.message());
  return folder;
}

// write may take only part of the bytes, so the span shrinks by what was taken until it is empty.
// On false, errno holds the reason; a write of 0 bytes sets none, so EIO stands in for it.
bool WriteAll(int fd, std::span<const std::uint8_t> bytes) {
  while (!bytes.empty()) {
    ssize_t n = write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n == 0) errno = EIO;
    if (n <= 0) return false;
    bytes = bytes.subspan(static_cast<std::size_t>(n));
  }
  return true;
}

}  // namespace

std::optional<fs::path> AppData::CacheFolder() { return BaseFolder("XDG_CACHE_HOME", ".cache"); }

std::optional<AppData> AppData::FromEnvironment(const fs::path& dataFolder, const fs::path& stateFolder) {
  // Each folder is settled by itself, so the home folder matters only for one that is neither
  // given nor named by its XDG variable.
  std::optional<fs::path> data = dataFolder.empty() ? BaseFolder("XDG_DATA_HOME", ".local/share") : dataFolder;
  std::optional<fs::path> state = stateFolder.empty() ? BaseFolder("XDG_STATE_HOME", ".local/state") : stateFolder;
  if (data && state) return AppData(std::move(*data), std::move(*state));
  Log::Error("no home folder to keep the game's files in: set HOME (or XDG_DATA_HOME and XDG_STATE_HOME)");
  return std::nullopt;
}

AppData::AppData(fs::path dataFolder, fs::path stateFolder)
    : data_(std::move(dataFolder)), state_(std::move(stateFolder)) {}

fs::path AppData::DataFolder() const { return Ensure(data_); }

fs::path AppData::StateFolder() const { return Ensure(state_); }

std::optional<fs::path> AppData::Resolve(std::string_view name) const {
  std::string_view file = name;
  // Only one slash is dropped: "/photo.png" becomes "photo.png", while "//photo.png" still holds a
  // slash and is refused. A NUL is refused because it would cut the name short as a C string.
  if (!file.empty() && file.front() == '/') file.remove_prefix(1);
  bool safe = !file.empty() && file != "." && file != ".." && file.find('/') == std::string_view::npos &&
              file.find('\0') == std::string_view::npos;
  if (!safe) {
    Log::Warning("refused the file name \"", name, "\": it must name one file in the app data folder");
    return std::nullopt;
  }
  return DataFolder() / fs::path(file);
}

bool AppData::WriteFileAtomic(const fs::path& path, std::span<const std::uint8_t> bytes) {
  // The temporary file sits in the same folder as path because rename cannot cross file systems.
  std::string temp = path.string() + kTempMark + "XXXXXX";
  // mkostemp replaces the six X's in place, so temp holds the real name for the rename and unlink
  // below.
  int fd = mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) {
    Log::Error("cannot write ", path.string(), " (create): ", ErrnoText());
    return false;
  }
  const char* failed = nullptr;
  int err = 0;
  // The flush comes before the rename; otherwise a power cut could leave the new name on a file
  // whose bytes never reached the disk.
  if (!WriteAll(fd, bytes)) failed = "write";
  else if (fsync(fd) != 0) failed = "flush";
  // Kept now, since the close and unlink that follow may overwrite errno.
  if (failed) err = errno;
  // The descriptor is closed whatever happened before, but a close error is reported only when
  // nothing failed earlier.
  if (close(fd) != 0 && !failed) {
    failed = "close";
    err = errno;
  }
  if (!failed && std::rename(temp.c_str(), path.c_str()) != 0) {
    failed = "rename";
    err = errno;
  }
  if (failed) {
    unlink(temp.c_str());
    Log::Error("cannot write ", path.string(), " (", failed, "): ", ErrnoText(err));
    return false;
  }
  // The new name lasts through a power cut only once the folder is flushed;
  // the file is in place either way, so this is only a warning.
  fs::path folder = path.parent_path().empty() ? fs::path(".") : path.parent_path();
  int dir = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir < 0 || fsync(dir) != 0) Log::Warning("cannot flush the folder ", folder.string(), ": ", ErrnoText());
  if (dir >= 0) close(dir);
  return true;
}

void AppData::RemoveLeftovers(const fs::path& folder) {
  // With an error code given, a folder that cannot be opened yields an empty iteration instead of
  // an exception.
  std::error_code ec;
  const auto old = fs::file_time_type::clock::now() - std::chrono::minutes(1);
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, ec)) {
    const std::string name = entry.path().filename().string();
    // The last mark counts, and text must stand before it. For "save.json.tmp-Ab12Cd" the mark is
    // at 9, and 9 + 5 + 6 is the name's length of 20, so it matches.
    const std::size_t mark = name.rfind(kTempMark);
    // mkostemp's six characters end the name.
    if (mark == std::string::npos || mark == 0 || name.size() != mark + std::strlen(kTempMark) + 6) continue;
    if (!entry.is_regular_file(ec) || entry.last_write_time(ec) > old) continue;
    if (fs::remove(entry.path(), ec))
      Log::Info("removed ", entry.path().string(), ", left by a write that did not finish");
  }
}

}  // namespace engine
