#include "support/harness.h"
#include "menu/page.h"
#include "../match/solo_fixture.h"
