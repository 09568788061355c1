#include "principal.h"
#include "match/absent.h"
