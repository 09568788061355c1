// The lobby's rules over seat records.
#pragma once

#include <cstdint>
#include <vector>

#include "room/codes_sieges.h"
#include "room/equipe_seri.h"
#include "room/mjoueur.h"

namespace game {

// The record the lobby writes for an unoccupied seat (28 bytes, decodable).
EquipeSeri SiegeVide();
// Complete enough for the seat-list remote call to take it.
bool SiegeComplet(const EquipeSeri& siege);
// Holds every player value, none left at its empty-record value: what the
// lobby's seats wait for.
bool SiegeRenseigne(const EquipeSeri& siege);
// The gauges come back over 100; the rest is the record's as it stands.
Mjoueur JoueurDuSiege(const EquipeSeri& siege);
EquipeSeri SiegeDuJoueur(const Mjoueur& joueur, std::int32_t place);
// Seat k's record from the seat list, its owner the seat's code as written;
// the empty record, with an error log, for a seat the list does not have.
EquipeSeri SiegeDeListe(const std::vector<Mjoueur>& liste, const CodesSieges& owners, int k);

}  // namespace game
