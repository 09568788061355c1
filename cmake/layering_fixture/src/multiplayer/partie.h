#pragma once
#include "room/seat.h"
