/*
 * Listens to the engine's log from construction to destruction and keeps a copy of each line; the
 * listener holds this object's address, so it must be removed with it.
 */
#include "support/log_capture.h"

namespace testing_support {

LogCapture::LogCapture() {
  id_ = engine::Log::AddListener(
      [this](engine::LogLevel level, std::string_view text) { lines_.push_back({level, std::string(text)}); });
}

LogCapture::~LogCapture() { engine::Log::RemoveListener(id_); }

bool LogCapture::Contains(std::string_view text) const { return Count(text) > 0; }

// Counts lines, not occurrences: a line holding the text twice adds 1.
int LogCapture::Count(std::string_view text) const {
  int n = 0;
  for (const Line& l : lines_) n += l.text.find(text) != std::string::npos ? 1 : 0;
  return n;
}

bool LogCapture::HasLevel(engine::LogLevel level) const {
  for (const Line& l : lines_)
    if (l.level == level) return true;
  return false;
}

}  // namespace testing_support
