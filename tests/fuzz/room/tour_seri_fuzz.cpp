/*
 * Fuzzes the TourSeri decoder, seeded from its own golden records.
 */
#include "fuzz/room/decode_target.h"
#include "room/tour_seri.h"

PETANQUE_RECORD_FUZZ_TARGET(game::TourSeri)
