#pragma once
#include "play/boule.h"
#include "engine/core/log.h"
