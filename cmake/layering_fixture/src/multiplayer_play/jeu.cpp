#include "multiplayer/partie.h"
