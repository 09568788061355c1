/*
 * Fuzzes the ScoreSeri decoder, seeded from its own golden records.
 */
#include "fuzz/room/decode_target.h"
#include "room/score_seri.h"

PETANQUE_RECORD_FUZZ_TARGET(game::ScoreSeri)
