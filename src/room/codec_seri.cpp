/*
 * Holds the integer and text steps that the record templates are built on. The writers append to
 * the caller's buffer, so the order of calls is the order of the bytes.
 */
#include "room/codec_seri.h"

#include <algorithm>

#include "engine/core/utf8.h"

namespace game {

void EcrireEntier(Octets& out, std::int32_t value) {
  const auto bits = static_cast<std::uint32_t>(value);
  // Highest byte first: -2 goes out as FF FF FF FE, and LireEntier turns those bytes back into -2.
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(bits >> shift));
}

std::int32_t LireEntier(std::span<const std::uint8_t> bytes, std::size_t offset) {
  std::uint32_t bits = 0;
  for (std::size_t k = 0; k < 4; ++k) bits = (bits << 8) | bytes[offset + k];
  return static_cast<std::int32_t>(bits);
}

void EcrireTexte(Octets& out, std::string_view utf8) {
  // Marks where the text begins, so that only it is reversed and the integers before it stay: "AB"
  // adds 42 41.
  const std::size_t start = out.size();
  for (char32_t c : engine::Utf8::Decode(utf8)) out.push_back(static_cast<std::uint8_t>(c < 0x80 ? c : '?'));
  std::reverse(out.begin() + static_cast<std::ptrdiff_t>(start), out.end());
}

std::string LireTexte(std::span<const std::uint8_t> bytes) {
  const std::string reversed(bytes.rbegin(), bytes.rend());
  return engine::Utf8::Encode(engine::Utf8::Decode(reversed));
}

Octets Joindre(std::span<const Octets> parts) {
  // Summed first so that the result is allocated once.
  std::size_t size = 0;
  for (const Octets& part : parts) size += part.size();
  Octets out;
  out.reserve(size);
  for (const Octets& part : parts) out.insert(out.end(), part.begin(), part.end());
  return out;
}

}  // namespace game
