/*
 * Converts the six seat codes between their text and an array: LireCodes splits with
 * DecoupeChamps, then parses each field, and one bad field refuses the whole text.
 */
#include "room/codes_sieges.h"

#include <charconv>

namespace game {

int NbSieges(int mode) {
  switch (mode) {
    case 0:
    case 1: return 2;
    case 2: return 4;
    case 3: return 6;
    default: return 0;
  }
}

std::optional<std::int32_t> LireEntierDecimal(std::string_view text) {
  std::int32_t value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // from_chars stops at the first character it cannot use, so ptr must also reach the end: "12a"
  // parses 12 but is refused.
  if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

bool DecoupeChamps(std::string_view text, std::span<std::string_view> out) {
  for (std::size_t i = 0; i < out.size(); ++i) {
    const std::size_t bar = text.find('|');
    const bool last = i + 1 == out.size();
    // The last field alone must have no bar after it: for two fields, "1" fails at the first and
    // "1|2|3" at the second.
    if (last != (bar == std::string_view::npos)) return false;
    out[i] = text.substr(0, bar);
    if (!last) text.remove_prefix(bar + 1);
  }
  return !out.empty();
}

std::optional<CodesSieges> LireCodes(std::string_view text) {
  std::array<std::string_view, kSiegesMax> fields;
  if (!DecoupeChamps(text, fields)) return std::nullopt;
  CodesSieges codes{};
  for (int i = 0; i < kSiegesMax; ++i) {
    auto code = LireEntierDecimal(fields[i]);
    if (!code) return std::nullopt;
    codes[i] = *code;
  }
  return codes;
}

std::string JoindreCodes(const CodesSieges& codes) {
  std::string out;
  for (int i = 0; i < kSiegesMax; ++i) {
    if (i > 0) out += '|';
    out += std::to_string(codes[i]);
  }
  return out;
}

std::int32_t CodeLu(std::int32_t code) { return code == kOwnerInconnu ? kOwnerVide : code; }

}  // namespace game
