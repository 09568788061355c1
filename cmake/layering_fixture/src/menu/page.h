#pragma once
#include "field/court.h"
