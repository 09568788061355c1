/*
 * Computes when a room's timer ends and what its count-down shows, with no state of its own.
 */
#include "lobby/timer_room.h"

#include "engine/services/realtime/protocol/server_time.h"

namespace game {

std::int32_t TimerRoom::Fin(std::int32_t maintenant) {
  // Added unsigned, so an end past the clock's maximum wraps instead of overflowing.
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(maintenant) + static_cast<std::uint32_t>(kDureeMs));
}

TimerRoom::Decompte TimerRoom::Etape(std::optional<std::int32_t> fin, std::int32_t maintenant) {
  if (!fin) return {};
  const std::int32_t reste = engine::realtime::WrappingDiff(*fin, maintenant);
  if (reste <= 0) return {.pas = Pas::DejaPasse};
  // To the nearest second, halves up: 0.5 s left still reads 0'1.
  const std::int64_t s = (std::int64_t{reste} + 500) / 1000;
  // 180,499 ms rounds to 180 and shows 3'0; 180,500 rounds to 181 and shows nothing yet.
  if (s > kSecondesMontrees) return {};
  const std::int64_t minutes = s / 60;
  std::string titre = std::to_string(minutes) + "'" + std::to_string(s - 60 * minutes);
  return {.pas = s <= 0 ? Pas::TimeOut : Pas::Titre, .titre = std::move(titre)};
}

}  // namespace game
