/*
 * Fuzzes the ShootSeri decoder, seeded from its own golden records.
 */
#include "fuzz/room/decode_target.h"
#include "room/shoot_seri.h"

PETANQUE_RECORD_FUZZ_TARGET(game::ShootSeri)
