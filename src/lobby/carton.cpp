#include "lobby/carton.h"

#include "engine/services/realtime/protocol/server_time.h"

namespace game {

std::int32_t Carton::Ecoule(std::int32_t cartonTime, std::int32_t serverTime) {
  return engine::realtime::WrappingDiff(serverTime, cartonTime);
}

bool Carton::EnCours(std::int32_t cartonTime, std::int32_t serverTime) {
  if (cartonTime == 0) return false;
  const std::int32_t ecoule = Ecoule(cartonTime, serverTime);
  return ecoule >= 1 && ecoule < kDureeMs;
}

}  // namespace game
