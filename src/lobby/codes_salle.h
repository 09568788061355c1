// The owner and team codes as a device adopts them from the room's "own"
// and "eq": six integers, owners among the codes the lobby writes or the
// room's actors, teams 0, 1 or 2. Anything else is kept out with a log, and
// the device keeps the codes it has.
#pragma once

#include <cstdint>
#include <optional>
#include <set>

#include "engine/services/realtime/protocol/value.h"
#include "room/codes_sieges.h"

namespace game {

std::optional<CodesSieges> OwnersAdoptables(const engine::realtime::Value& own, const std::set<std::int32_t>& acteurs);
std::optional<CodesSieges> EquipesAdoptables(const engine::realtime::Value& eq);

}  // namespace game
