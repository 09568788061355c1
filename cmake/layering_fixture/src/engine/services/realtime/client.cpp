#include "protocol/codec.h"
#include "engine/ui/canvas.h"
