/*
 * Fuzzes the SwooshSeri decoder, seeded from its own golden records.
 */
#include "fuzz/room/decode_target.h"
#include "room/swoosh_seri.h"

PETANQUE_RECORD_FUZZ_TARGET(game::SwooshSeri)
