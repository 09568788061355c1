// Our own analytics service: each usage event is appended to a file as one
// JSON line, {"event":"V2level_start","params":{"V2level_index":"7"}}, whole
// or not at all: a line cut short (a full disk) is taken back, so the next
// event never joins it. A failed write is logged with its cause and otherwise
// ignored: nothing waits for an answer.
#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace game {

class UsageEventSink {
 public:
  using Params = std::vector<std::pair<std::string, std::string>>;

  explicit UsageEventSink(std::filesystem::path file) : file_(std::move(file)) {}

  void Send(const std::string& name, const Params& params) const;
  const std::filesystem::path& file() const { return file_; }

  // The JSON line of one event, newline included.
  static std::string Line(const std::string& name, const Params& params);

 private:
  std::filesystem::path file_;
};

}  // namespace game
