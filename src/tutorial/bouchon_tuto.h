// The tutorial's jack: it only lies on the court, its body tuned like every
// jack's.
#pragma once

#include "play/bouchon_base.h"
#include "tutorial/principal_tuto.h"

namespace game {

class BouchonTuto final : public BouchonBase<PrincipalTuto> {};

}  // namespace game
