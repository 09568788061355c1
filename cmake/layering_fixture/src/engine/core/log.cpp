#include "log.h"
#include "match/principal.h"
