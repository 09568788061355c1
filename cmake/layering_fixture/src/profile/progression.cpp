#include "progression.h"
#include "menu/page.h"
