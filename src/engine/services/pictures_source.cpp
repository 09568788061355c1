/*
 * Lists the pictures of a folder newest first and makes a picked one the camera frame.
 * DefaultFolder works out the folder from the environment and the user-dirs file. List scans the
 * folder afresh on each call and keeps nothing, so Start, which goes through Available to List,
 * sees the folder as it is at that moment. Pick does not depend on Start and leaves playing_
 * alone.
 */
#include "engine/services/pictures_source.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>

#include "engine/core/log.h"
#include "engine/platform/picture_file.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

fs::path Home() {
  const char* home = std::getenv("HOME");
  return home && *home == '/' ? fs::path(home) : fs::path();
}

// XDG_PICTURES_DIR of user-dirs.dirs: "$HOME/..." or an absolute path; empty
// when the file does not set it usably.
fs::path FromUserDirs(const fs::path& home) {
  const char* config = std::getenv("XDG_CONFIG_HOME");
  const fs::path base = config && *config == '/' ? fs::path(config) : home / ".config";
  std::ifstream in(base / "user-dirs.dirs");
  const std::string key = "XDG_PICTURES_DIR=\"";
  for (std::string line; std::getline(in, line);) {
    // The first line that sets the key decides, usable or not; a line commented out with '#' fails
    // this prefix test.
    if (line.rfind(key, 0) != 0) continue;
    const std::size_t end = line.rfind('"');
    // Without a closing quote, rfind finds the opening one at index 17, below the key's length of
    // 18.
    if (end < key.size()) return {};
    std::string value = line.substr(key.size(), end - key.size());
    // With the home /home/u, "$HOME/Images" becomes "/home/u/Images".
    if (value.rfind("$HOME", 0) == 0) value = home.string() + value.substr(5);
    // "$HOME/" alone means the folder is turned off.
    auto bare = [](std::string s) {
      while (s.size() > 1 && s.back() == '/') s.pop_back();
      return s;
    };
    if (value.empty() || value[0] != '/' || bare(value) == bare(home.string())) return {};
    return fs::path(value);
  }
  return {};
}

}  // namespace

PicturesSource::PicturesSource(fs::path folder) : folder_(std::move(folder)) {}

fs::path PicturesSource::DefaultFolder() {
  const fs::path home = Home();
  if (home.empty()) return {};
  fs::path dirs = FromUserDirs(home);
  return dirs.empty() ? home / "Pictures" : dirs;
}

std::vector<fs::path> PicturesSource::List() const {
  struct Entry {
    fs::path path;
    fs::file_time_type time;
  };
  std::vector<Entry> entries;
  std::error_code ec;
  // The error_code forms do not throw: a missing or unreadable folder gives an empty list.
  for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code fileEc;
    if (!it->is_regular_file(fileEc) || !PictureFile::HasPictureName(it->path())) continue;
    const fs::file_time_type time = it->last_write_time(fileEc);
    if (!fileEc) entries.push_back({it->path(), time});
  }
  std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
    // The path settles equal times, so the order does not depend on the directory's own.
    return a.time != b.time ? a.time > b.time : a.path < b.path;
  });
  // Cut after the sort, so it is the oldest pictures that drop out.
  if (entries.size() > static_cast<std::size_t>(kMaxPictures)) entries.resize(kMaxPictures);
  std::vector<fs::path> paths;
  paths.reserve(entries.size());
  for (Entry& e : entries) paths.push_back(std::move(e.path));
  return paths;
}

bool PicturesSource::Pick(const fs::path& picture) {
  std::optional<Image> image = PictureFile::Read(picture, kLongSide);  // logs why it cannot
  if (!image) return false;
  SetFrame(std::move(*image));
  Log::Info("camera: picked ", picture.string(), " (", width(), "x", height(), ")");
  return true;
}

bool PicturesSource::Start() {
  playing_ = Available();
  return playing_;
}

}  // namespace engine
