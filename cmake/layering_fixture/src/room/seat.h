#pragma once
#include "editor/decor.h"
