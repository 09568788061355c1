/*
 * Holds the region list and reads it from text. Parse takes the text line by line, checks each
 * entry against those already accepted through Find, and gives up at the first bad line. An empty
 * endpoint marks a region served here, and a parsed table needs at least one of those to have a
 * default.
 */
#include "server/region_table.h"

#include "engine/services/realtime/protocol/endpoint.h"

namespace game::server {

namespace {
// Upper case is refused, so "EU" is not a code.
bool IsCode(std::string_view code) {
  if (code.empty() || code.size() > 16) return false;
  for (char c : code)
    if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-')) return false;
  return true;
}
}  // namespace

RegionTable RegionTable::Default() {
  RegionTable table;
  for (const char* code : {"eu", "asia", "us", "usw", "ru", "rue", "jp", "tr", "za", "cae", "kr", "sa", "in", "au"})
    table.entries_.push_back({code, ""});
  table.defaultCode_ = "eu";
  return table;
}

std::optional<RegionTable> RegionTable::Parse(std::string_view text, std::string& error) {
  RegionTable table;
  int lineNumber = 0;
  while (!text.empty()) {
    std::size_t end = text.find('\n');
    // On a last line without a newline, end is npos and substr takes all that remains.
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    ++lineNumber;
    // Accepts files with CRLF line ends.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty() || line.front() == '#') continue;
    auto fail = [&](const std::string& why) {
      error = "line " + std::to_string(lineNumber) + ": " + why;
      return std::nullopt;
    };
    std::size_t space = line.find(' ');
    // "eu" gives the code "eu" and an empty rest; "eu host:5000" gives "eu" and "host:5000".
    std::string_view code = line.substr(0, space);
    std::string_view rest = space == std::string_view::npos ? std::string_view{} : line.substr(space + 1);
    if (!IsCode(code)) return fail("a region code is 1 to 16 of a-z, 0-9 and '-'");
    if (table.Find(code)) return fail("region " + std::string(code) + " listed twice");
    if (!rest.empty() && !engine::realtime::Endpoint::Parse(rest)) return fail("the endpoint is not host:port");
    table.entries_.push_back({std::string(code), std::string(rest)});
    // Only the first region without an endpoint sets the default; later ones leave it alone.
    if (rest.empty() && table.defaultCode_.empty()) table.defaultCode_ = std::string(code);
  }
  if (table.defaultCode_.empty()) {
    error = "no region is served by this server";
    return std::nullopt;
  }
  return table;
}

// The pointer refers into entries_, so it must not outlive the table.
const engine::realtime::RegionEntry* RegionTable::Find(std::string_view code) const {
  for (const auto& entry : entries_)
    if (entry.code == code) return &entry;
  return nullptr;
}

}  // namespace game::server
