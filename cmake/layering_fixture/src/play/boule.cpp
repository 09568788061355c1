#include "boule.h"
#include "field/court.h"
