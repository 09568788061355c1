/*
 * Fuzzes the MonteeSeri decoder, seeded from its own golden records.
 */
#include "fuzz/room/decode_target.h"
#include "room/montee_seri.h"

PETANQUE_RECORD_FUZZ_TARGET(game::MonteeSeri)
