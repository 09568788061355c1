#include "match/principal.h"
#include "menu/page.h"
#include "server/room.h"
