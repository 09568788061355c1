/*
 * Splits the text at its last colon and accepts it only when host and port both pass their checks.
 */
#include "engine/services/realtime/protocol/endpoint.h"

#include <charconv>

namespace engine::realtime {

std::optional<Endpoint> Endpoint::Parse(std::string_view text) {
  std::size_t colon = text.rfind(':');
  // The colon's index is also the host's length, so 0 means an empty host.
  if (colon == std::string_view::npos || colon == 0 || colon > 253) return std::nullopt;
  std::string_view host = text.substr(0, colon);
  for (char c : host) {
    bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-';
    if (!ok) return std::nullopt;
  }
  std::string_view digits = text.substr(colon + 1);
  if (digits.empty() || digits.size() > 5) return std::nullopt;
  unsigned port = 0;
  auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), port);
  // from_chars stops at the first non-digit, so "80a" fails on end; 70000 has five digits but
  // exceeds the range.
  if (ec != std::errc() || end != digits.data() + digits.size() || port > 65535) return std::nullopt;
  return Endpoint{std::string(host), static_cast<std::uint16_t>(port)};
}

}  // namespace engine::realtime
