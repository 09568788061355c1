// The rules of a match start over the seat codes and records: when the
// master's start check refuses, whether the master is alone in its room,
// which seat records a device may take, and the match's players each device
// makes from the master's seat list.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/services/realtime/protocol/value.h"
#include "room/codes_sieges.h"
#include "room/equipe_seri.h"
#include "room/mjoueur.h"

namespace game {

// A record a match can seat: complete, a ball set 0 to 4, and the owner of
// a person or computer (a network player above 0, -1 or -2).
bool SiegeJouable(const EquipeSeri& siege);

// Every seat of the room held, each side exactly its cap of seats in team 1
// or 2, and every seat's record one the others will take: network seats
// from the room's "e" keys, the master's own players from the seat list.
// The reason for a refusal, or none.
std::optional<std::string> RefusDepart(int mode, int sieges, const CodesSieges& owners, const CodesSieges& equipes,
                                       const engine::realtime::Properties& salle, const std::vector<Mjoueur>& liste);

// No network player other than the master holds one of the room's seats.
bool MaitreSeul(const CodesSieges& owners, int sieges, std::int32_t acteurMaitre);

// The match's players in seat order from the master's seat list: exactly
// the room's seats, each record playable, teams of 1 or 2 with equal sides
// from `codeEquipe`, and no more seats than the lobby's list; the gauges
// clamped to 0..1. None, with the reason logged, when any of it fails.
std::optional<std::vector<Mjoueur>> JoueursFixes(const std::vector<EquipeSeri>& sieges, const std::string& codeEquipe,
                                                 int siegesSalle, std::size_t tailleListe);

}  // namespace game
