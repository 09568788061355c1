/*
 * Returns the profile's secret from the settings store, making and storing one on first use so
 * that later calls give the same text.
 */
#include "profile/profile_secret.h"

#include <array>
#include <cstdint>
#include <sys/random.h>

#include "engine/core/log.h"
#include "engine/platform/settings_store.h"

namespace game {

namespace {
constexpr std::size_t kSecretBytes = 32;

bool SystemRandom(std::array<std::uint8_t, kSecretBytes>& out) {
  std::size_t got = 0;
  while (got < out.size()) {
    // One call may deliver fewer bytes than asked, so the loop continues after those already
    // received.
    ssize_t n = getrandom(out.data() + got, out.size() - got, 0);
    if (n <= 0) return false;
    got += static_cast<std::size_t>(n);
  }
  return true;
}
}  // namespace

std::string ProfileSecret::Get(engine::SettingsStore& store) {
  std::string stored = store.GetString(kKey);
  if (!stored.empty()) return stored;
  std::array<std::uint8_t, kSecretBytes> bytes{};
  if (!SystemRandom(bytes)) {
    engine::Log::Error("profile: the system gave no random bytes for the profile's secret");
    // Nothing is stored on failure, so the next call tries again; callers must expect an empty
    // string.
    return {};
  }
  static constexpr char kHex[] = "0123456789abcdef";
  std::string secret;
  for (std::uint8_t b : bytes) {
    // High half first: byte 0xA7 becomes "a7", and 32 bytes give 64 characters.
    secret += kHex[b >> 4];
    secret += kHex[b & 15];
  }
  store.SetString(kKey, secret);
  engine::Log::Info("profile: made the profile's secret");
  return secret;
}

}  // namespace game
