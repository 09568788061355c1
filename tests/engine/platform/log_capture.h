// Collects the log lines written while it lives.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"

namespace engine::testing {

class LogCapture {
 public:
  LogCapture() : id_(Log::AddListener([this](LogLevel, std::string_view text) { lines_.emplace_back(text); })) {}
  ~LogCapture() { Log::RemoveListener(id_); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<std::string>& lines() const { return lines_; }

  // Lines holding every one of the given pieces.
  int Count(std::initializer_list<std::string_view> pieces) const {
    int n = 0;
    for (const std::string& line : lines_) {
      bool all = true;
      for (std::string_view piece : pieces) all = all && line.find(piece) != std::string::npos;
      n += all ? 1 : 0;
    }
    return n;
  }

 private:
  std::vector<std::string> lines_;
  int id_;
};

}  // namespace engine::testing
