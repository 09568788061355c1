#include "room.h"
#include "engine/services/realtime/protocol/codec.h"
#include "engine/core/log.h"
#include "play/boule.h"
