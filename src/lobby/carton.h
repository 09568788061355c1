// The yellow card: a player who left an online match before its end waits an
// hour, counted on the server clock from `CartonTime` of the profile.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace game {

class Carton {
 public:
  Carton() = delete;

  static constexpr std::int32_t kDureeMs = 3'600'000;

  // The server time minus the card's time, across the clock's wrap.
  static std::int32_t Ecoule(std::int32_t cartonTime, std::int32_t serverTime);
  // A card is set (not 0) and its hour runs: 1 ms to one hour less 1 ms ago.
  static bool EnCours(std::int32_t cartonTime, std::int32_t serverTime);
  // The card's time left as its timer shows it (59' 59''), or none once its
  // hour is over or when it begins later than now.
  static std::optional<std::string> Restant(std::int32_t cartonTime, std::int32_t serverTime);
};

}  // namespace game
