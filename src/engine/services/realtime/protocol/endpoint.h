// A server address as the command lines, region tables and redirects write
// it: "host:port".
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine::realtime {

struct Endpoint {
  std::string host;
  std::uint16_t port = 0;

  // "host:port" with a host of letters, digits, '.', '-' (at most 253) and a
  // port 0..65535; anything else is absent.
  static std::optional<Endpoint> Parse(std::string_view text);
  std::string ToString() const { return host + ":" + std::to_string(port); }
};

}  // namespace engine::realtime
