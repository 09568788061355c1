/*
 * Fuzzes the EquipeSeri decoder, seeded from its own golden records.
 */
#include "fuzz/room/decode_target.h"
#include "room/equipe_seri.h"

PETANQUE_RECORD_FUZZ_TARGET(game::EquipeSeri)
