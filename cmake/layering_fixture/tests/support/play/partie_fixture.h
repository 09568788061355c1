#pragma once
#include "support/harness.h"
#include "play/boule.h"
#include "match/principal.h"
