#include "engine/core/log.h"
#include "engine/ui/canvas.h"
