// An out-of-play volume of the tutorial's court: whatever enters it is
// removed, and the rest wait no longer counts it.
#pragma once

#include "play/col_base.h"
#include "tutorial/principal_tuto.h"

namespace game {

class ColTuto final : public ColBase<PrincipalTuto> {};

}  // namespace game
