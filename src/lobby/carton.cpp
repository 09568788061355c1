/*
 * Measures a card's age on the wrapping server clock, then tests it or formats what is left of the
 * hour.
 */
#include "lobby/carton.h"

#include "engine/services/realtime/protocol/server_time.h"

namespace game {

std::int32_t Carton::Ecoule(std::int32_t cartonTime, std::int32_t serverTime) {
  return engine::realtime::WrappingDiff(serverTime, cartonTime);
}

bool Carton::EnCours(std::int32_t cartonTime, std::int32_t serverTime) {
  // 0 means no card, so it must be ruled out before the subtraction.
  if (cartonTime == 0) return false;
  const std::int32_t ecoule = Ecoule(cartonTime, serverTime);
  return ecoule >= 1 && ecoule < kDureeMs;
}

std::optional<std::string> Carton::Restant(std::int32_t cartonTime, std::int32_t serverTime) {
  const std::int32_t ecoule = Ecoule(cartonTime, serverTime);
  if (ecoule < 1 || ecoule >= kDureeMs) return std::nullopt;
  const std::int32_t reste = kDureeMs - ecoule;
  // Seconds are cut, not rounded or padded: 3,599,999 ms left reads 59' 59'', and 61,000 ms reads
  // 1' 1''.
  return std::to_string(reste / 60'000) + "' " + std::to_string(reste / 1000 % 60) + "''";
}

}  // namespace game
