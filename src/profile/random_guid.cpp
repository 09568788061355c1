/*
 * Builds a random UUID text from 16 bytes of the system's random source. New asks getrandom first
 * and turns to /dev/urandom if that fails, then sets the version and variant bits and writes the
 * bytes as hex.
 */
#include "profile/random_guid.h"

#include <sys/random.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fstream>

#include "engine/core/log.h"

namespace game {

namespace {

using Bytes = std::array<std::uint8_t, 16>;

bool FromGetrandom(Bytes& out) {
  std::size_t got = 0;
  // getrandom may give fewer bytes than asked or be interrupted by a signal, so the loop goes on
  // from got until the array is full.
  while (got < out.size()) {
    ssize_t n = getrandom(out.data() + got, out.size() - got, 0);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    got += static_cast<std::size_t>(n);
  }
  return true;
}

bool FromUrandom(Bytes& out) {
  std::ifstream in("/dev/urandom", std::ios::binary);
  in.read(reinterpret_cast<char*>(out.data()), static_cast<std::streamsize>(out.size()));
  return in.gcount() == static_cast<std::streamsize>(out.size());
}

}  // namespace

std::optional<std::string> RandomGuid::New() {
  Bytes b{};
  if (!FromGetrandom(b) && !FromUrandom(b)) {
    engine::Log::Error("no random source for a new player id: ", std::strerror(errno));
    return std::nullopt;
  }
  b[6] = static_cast<std::uint8_t>((b[6] & 0x0f) | 0x40);  // version 4
  b[8] = static_cast<std::uint8_t>((b[8] & 0x3f) | 0x80);  // RFC 4122 variant
  static constexpr char kHex[] = "0123456789abcdef";
  std::string text;
  text.reserve(36);
  for (std::size_t i = 0; i < b.size(); ++i) {
    // Four bytes make the first eight digits, hence the first dash before byte 4.
    if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
    text += kHex[b[i] >> 4];
    text += kHex[b[i] & 0x0f];
  }
  return text;
}

}  // namespace game
