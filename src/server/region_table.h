// The regions a server answers for: each code is served here or by another
// server's endpoint. A table file has one region a line, "code" or
// "code host:port"; blank lines and lines starting with '#' are skipped. The
// first code served here is the default region.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services/realtime/protocol/messages.h"

namespace game::server {

class RegionTable {
 public:
  // The game's fourteen regions, all served here.
  static RegionTable Default();
  // Absent, with the line and the fault in error, for a table that is not
  // well formed or serves no region here.
  static std::optional<RegionTable> Parse(std::string_view text, std::string& error);

  // Null for a code the table does not hold.
  const engine::realtime::RegionEntry* Find(std::string_view code) const;
  const std::string& defaultCode() const { return defaultCode_; }
  const std::vector<engine::realtime::RegionEntry>& entries() const { return entries_; }

 private:
  std::vector<engine::realtime::RegionEntry> entries_;
  std::string defaultCode_;
};

}  // namespace game::server
