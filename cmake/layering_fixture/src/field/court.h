#pragma once
#include "play/boule.h"
