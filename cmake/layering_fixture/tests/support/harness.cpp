#include "harness.h"
#include "profile/progression.h"
