// The lobby's rules over seat records.
#pragma once

#include <cstdint>

#include "room/equipe_seri.h"
#include "room/mjoueur.h"

namespace game {

// The record the lobby writes for an unoccupied seat (28 bytes, decodable).
EquipeSeri SiegeVide();
// Complete enough for the seat-list remote call to take it.
bool SiegeComplet(const EquipeSeri& siege);
// The gauges come back over 100; the rest is the record's as it stands.
Mjoueur JoueurDuSiege(const EquipeSeri& siege);
EquipeSeri SiegeDuJoueur(const Mjoueur& joueur, std::int32_t place);

}  // namespace game
