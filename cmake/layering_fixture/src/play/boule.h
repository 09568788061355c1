#pragma once
#include "profile/progression.h"
