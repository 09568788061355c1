#pragma once
#include "support/play/partie_fixture.h"
