/*
 * Sends each line to stderr, then the file, then the listeners, under one lock and from one
 * process-wide state built on first use. The settings calls take the same lock, so they cannot cut
 * into a line that another thread is writing.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <mutex>
#include <utility>

namespace engine {

namespace {
struct LogSinks {
  bool toStderr = true;
  std::ofstream file;
  std::vector<std::pair<int, Log::Listener>> listeners;
  int nextId = 1;
  // The room server runs on a thread of its own in tests and tools.
  std::recursive_mutex lock;
};

LogSinks& Sinks() {
  static LogSinks sinks;
  return sinks;
}

const char* LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "?";
}
}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
  LogSinks& s = Sinks();
  // Recursive, because a listener may log again and SetFile logs its warnings while this thread
  // already holds the lock.
  std::lock_guard guard(s.lock);
  if (s.toStderr) std::cerr << "[" << LevelName(level) << "] " << text << '\n';
  if (s.file.is_open()) {
    s.file << "[" << LevelName(level) << "] " << text << '\n';
    s.file.flush();
  }
  // Copy so a listener may remove itself.
  auto listeners = s.listeners;
  // A listener removed by an earlier one in this loop still gets the current line, as the copy
  // holds it.
  for (auto& [id, fn] : listeners) fn(level, text);
}

void Log::SetFile(const std::filesystem::path& path) {
  LogSinks& s = Sinks();
  std::lock_guard guard(s.lock);
  if (s.file.is_open()) s.file.close();
  if (path.empty()) return;
  std::error_code ec;
  std::filesystem::create_directories(path.parent_path(), ec);
  // A pipe in its place would block the game at its first line.
  if (std::filesystem::exists(path, ec) && !std::filesystem::is_regular_file(path, ec)) {
    // The previous file is closed by now, so this warning reaches only stderr and the listeners.
    Warning("cannot open the log file ", path.string(), ": not a regular file");
    return;
  }
  s.file.open(path, std::ios::app);
  if (!s.file.is_open()) Warning("cannot open the log file ", path.string());
}

void Log::SetStderr(bool on) {
  std::lock_guard guard(Sinks().lock);
  Sinks().toStderr = on;
}

int Log::AddListener(Listener listener) {
  LogSinks& s = Sinks();
  std::lock_guard guard(s.lock);
  s.listeners.emplace_back(s.nextId, std::move(listener));
  // Ids count up and are not reused after a removal.
  return s.nextId++;
}

void Log::RemoveListener(int id) {
  std::lock_guard guard(Sinks().lock);
  auto& l = Sinks().listeners;
  std::erase_if(l, [id](const auto& p) { return p.first == id; });
}

}  // namespace engine
