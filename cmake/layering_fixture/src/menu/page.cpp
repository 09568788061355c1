#include "page.h"
#include "match/principal.h"
