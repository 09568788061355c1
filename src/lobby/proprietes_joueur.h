// The player properties each device writes for its own player once it has
// joined a room, their reset values, and the seat record the master builds
// from another player's properties.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/services/realtime/protocol/value.h"
#include "lobby/profil_salle.h"
#include "room/equipe_seri.h"

namespace game {

inline constexpr int kNomMax = 14;  // code points of a nickname
inline constexpr int kNiveauSalleMax = 25;

engine::realtime::Properties ProprietesJoueur(const ProfilSalle& profil, std::int32_t ping);
// What every device writes over a player who has left.
engine::realtime::Properties ProprietesRemises();

// The record of seat owner `actor` from that player's properties, or none
// while they are not usable: each of the right type, none at its reset
// value, the ball set 0 to 4, the gauges finite. The gauges are clamped to
// 0..1, the level to the profile's range, and the name cut to 14 code
// points without "|"; a name left empty is not usable.
std::optional<EquipeSeri> SiegeDesProprietes(const engine::realtime::Properties& proprietes, std::int32_t actor);

}  // namespace game
